// Rewrites the save and restore seeds of the fuzz corpus with today's writers, so the fuzzers start
// from files the game writes now:  build/dev/fuzz/fuzz_write_seeds fuzz/corpus
// The hand-made damaged inputs beside them (deep nesting, huge headers) are left as they are.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../FuzzSetup.h"
#include "../tests/savedata/SampleRecords.h"
#include "engine/sys/TimeZone.h"
#include "savedata/BackupContainer.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"
#include "savedata/LanguageData.h"

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& file, uint8_t selector, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.put(static_cast<char>(selector));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBack(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record as the save store writes it (encrypted, into `folder`), and its plain document.
template <class T>
void Seed(const std::shared_ptr<T>& record, uint8_t kind, const fs::path& folder, const std::string& fileName,
          const fs::path& out, const std::string& name, size_t truncateTo = 0) {
  const fs::path file = folder / fileName;
  if (!GameDataManager::Save(record, file.string())) {
    std::fprintf(stderr, "cannot save the %s seed\n", name.c_str());
    std::exit(1);
  }
  std::vector<uint8_t> sealed = ReadBack(file);
  SaveWriter w;
  savefmt::Value<std::shared_ptr<T>>::Write(w, record);
  std::vector<uint8_t> plain(w.bytes().begin(), w.bytes().end());
  if (truncateTo > 0) {
    sealed.resize(std::min(sealed.size(), truncateTo / 2 + truncateTo / 4));
    plain.resize(std::min(plain.size(), truncateTo / 4));
  }
  Put(out / (name + ".sd"), kind, sealed);
  Put(out / (name + ".msgpack"), static_cast<uint8_t>(kind | 0x80), plain);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const fs::path corpus = argv[1];
  fuzz::LoadSampleGame();
  eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
  const fs::path folder = fs::temp_directory_path() / ("scalegrove-fuzz-seeds-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);

  const fs::path saves = corpus / "save_load";
  auto newGame = std::make_shared<GameData>();
  newGame->Initialize();
  auto language = std::make_shared<LanguageData>();
  language->language = Language::EN;
  const auto full = sample::FullGameData();
  Seed(newGame, 0, folder, "Daza.sd", saves, "new_game");
  Seed(full, 0, folder, "Daza.sd", saves, "full_game");
  Seed(full, 0, folder, "Daza.sd", saves, "truncated_game", 20000);
  Seed(sample::FullMapHistory(), 1, folder, "Caxus.sd", saves, "history");
  Seed(language, 2, folder, "Kiccho.sd", saves, "language");
  Seed(sample::FullPvPMatch(), 3, folder, "Indrus.sd", saves, "pvp_match");

  // The folder now holds all four save files (and the shadows of the earlier game saves): packed
  // as the data transfer packs them, sealed and plain.
  const fs::path restores = corpus / "backup_restore";
  fs::create_directories(restores);
  const fs::path packed = folder / "backup.sd";
  for (const bool sealed : {true, false}) {
    if (!BackupContainer::ZipExsistingData(folder, packed, sealed)) {
      std::fprintf(stderr, "cannot pack the restore seed\n");
      return 1;
    }
    Put(restores / (sealed ? "full_sealed" : "full_plain"), sealed ? 0 : 1, ReadBack(packed));
  }
  fs::remove_all(folder);
  std::printf("wrote the save and restore seeds under %s\n", corpus.c_str());
  return 0;
}
