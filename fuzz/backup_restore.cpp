// The data restore from an untrusted container (a download or a local file): unpacking and
// extraction into an empty save folder, on the sample master data. Byte 0 bit 0 clear: the rest is
// a container sealed under the backup key, as transfers carry it; set: the plain layout.
// A restore that fails leaves the folder empty; one that succeeds leaves exactly its entries there.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "../tests/savedata/NoFlushFileSystem.h"
#include "FuzzSetup.h"
#include "savedata/BackupContainer.h"
#include "services/FileLayer.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBack(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t FilesIn(const fs::path& folder) {
  size_t n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.is_regular_file() ? 1 : 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path folder = [] {
    fuzz::LoadSampleGame();
    FileLayer::slot().Install(std::make_shared<NoFlushFileSystem>());
    return fs::temp_directory_path() / ("scalegrove-fuzz-restore-" + std::to_string(::getpid()));
  }();
  if (size < 1) return 0;
  fs::remove_all(folder);
  fs::create_directories(folder);
  BackupContainer::UnzipExistingDataRequest request;
  request.decrypt = (data[0] & 1) == 0;
  const bool restored =
      BackupContainer::UnzipExistingData(std::span<const uint8_t>(data + 1, size - 1), request, folder);
  if (!restored) {
    if (FilesIn(folder) != 0) std::abort();
    return 0;
  }
  size_t written = 0;
  for (const auto& item : request.unzippedItemList) {
    if (!item.data) continue;
    ++written;
    if (ReadBack(folder / item.filename) != *item.data) std::abort();
  }
  if (FilesIn(folder) != written) std::abort();
  request.DeserializeGameData();
  return 0;
}
