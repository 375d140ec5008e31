// The unpacking of a backup container from untrusted bytes (a download or a local file).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "savedata/BackupContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<BackupContainer::Item> items;
  if (BackupContainer::Read(std::span<const uint8_t>(data, size), items) != BackupContainer::Result::Ok) return 0;
  // What was read writes back to a container that reads the same.
  std::vector<BackupContainer::Item> again;
  const auto bytes = BackupContainer::Write(items);
  if (BackupContainer::Read(bytes, again) != BackupContainer::Result::Ok || again.size() != items.size()) std::abort();
  for (size_t i = 0; i < items.size(); ++i) {
    if (again[i].filename != items[i].filename || again[i].data != items[i].data) std::abort();
  }
  return 0;
}
