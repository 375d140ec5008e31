// Saving and loading a full game record (a dragon with every slot used, 60 maps, 999 of many items,
// a full album) through the cipher and the atomic shadow-copy write, against the raw encode+encrypt
// cost of the same record. The disk flush is left out (a file layer without fsync) so the figures
// measure the store, not the disk; with TMPDIR on a memory file system (/dev/shm) the disk is left
// out entirely (ext4 starts writing back a file renamed over another even without a flush).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "../tests/savedata/NoFlushFileSystem.h"
#include "../tests/savedata/SampleRecords.h"
#include "engine/codec/MsgPackDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sys/TimeZone.h"
#include "savedata/Crypto.h"
#include "savedata/GameDataManager.h"
#include "services/FileLayer.h"
#include "services/Settings.h"

namespace {

struct Setup {
  Setup() {
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / "scalegrove-save-bench";
    std::filesystem::create_directories(folder);
    eng::Application::SetPersistentDataPath(folder.string());
    Settings::instance().Set("SaveDataCryptoKey", "bench-save-key-0123456789abcdefg");
    eng::sys::TimeZone::slot().Install(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
    FileLayer::slot().Install(std::make_shared<NoFlushFileSystem>());
    game = sample::FullGameData();
  }
  std::filesystem::path folder;
  std::shared_ptr<GameData> game;
};

Setup& S() {
  static Setup setup;
  return setup;
}

void BM_RawEncodeEncrypt(benchmark::State& state) {
  auto& s = S();
  size_t bytes = 0;
  for (auto _ : state) {
    SaveWriter w;
    Serialize(w, *s.game);
    auto encrypted = Crypto::Encrypt(w.bytes());
    bytes = encrypted ? encrypted->size() : 0;
    benchmark::DoNotOptimize(encrypted);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RawEncodeEncrypt)->Unit(benchmark::kMicrosecond);

void BM_EncodeOnly(benchmark::State& state) {
  auto& s = S();
  for (auto _ : state) {
    SaveWriter w;
    Serialize(w, *s.game);
    benchmark::DoNotOptimize(w.bytes());
  }
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_EncodeWithLimits(benchmark::State& state) {
  auto& s = S();
  for (auto _ : state) {
    SaveWriter w(savefmt::kLimits);
    Serialize(w, *s.game);
    benchmark::DoNotOptimize(w.Take());
  }
}
BENCHMARK(BM_EncodeWithLimits)->Unit(benchmark::kMicrosecond);

void BM_SaveGameRecord(benchmark::State& state) {
  auto& s = S();
  const std::string path = (s.folder / "Daza.sd").string();
  for (auto _ : state) {
    if (!GameDataManager::Save(s.game, path)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveGameRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadGameRecord(benchmark::State& state) {
  auto& s = S();
  const std::string path = (s.folder / "Daza.sd").string();
  GameDataManager::Save(s.game, path);
  const auto bytes = FileLayer::slot().current()->ReadAll(path);
  if (!bytes) {
    state.SkipWithError(bytes.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(GameDataManager::Load<GameData>(*bytes.value));
}
BENCHMARK(BM_LoadGameRecord)->Unit(benchmark::kMicrosecond);

// A file the reader must refuse late: within every limit of one value and of the whole document, but
// built into three lists of 65,535 blank records (a nil each) beside 63 texts of 64 KiB.
std::vector<uint8_t> HostileGameRecord() {
  SaveWriter w;
  const uint32_t lists = 3;
  const uint32_t texts = 63;
  const uint32_t blanks = (1u << 16) - 1;
  w.MapHeader(2 + texts);
  w.Str("albumData");
  w.MapHeader(1);
  w.Str("dragonHistory");
  w.ArrayHeader(blanks);
  for (uint32_t i = 0; i < blanks; ++i) w.Nil();
  w.Str("inventory");
  w.MapHeader(lists - 1);
  for (const char* list : {"_mapList", "_rodList"}) {
    w.Str(list);
    w.ArrayHeader(blanks);
    for (uint32_t i = 0; i < blanks; ++i) w.Nil();
  }
  for (uint32_t i = 0; i < texts; ++i) {
    w.Str("text" + std::to_string(i));
    w.Str(std::string((1u << 16) - 8, 'x'));
  }
  return *Crypto::Encrypt(w.bytes());
}

long ResidentKiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The peak memory that reading a file takes, measured in a child process that reads it from the disk
// and decodes it: its high-water mark above what it started with, against the file's size.
void BM_ReadHostileFileMemory(benchmark::State& state) {
  auto& s = S();
  const std::string path = (s.folder / "hostile.sd").string();
  const auto file = HostileGameRecord();
  FileLayer::slot().current()->WriteAtomically(path, std::span<const uint8_t>(file));
  double peakMiB = 0;
  for (auto _ : state) {
    const long before = ResidentKiB();
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        const auto bytes = FileLayer::slot().current()->ReadAll(path);
        GameDataManager::Load<GameData>(*bytes.value);
      } catch (const std::exception&) {
      }
      ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    peakMiB = static_cast<double>(usage.ru_maxrss - before) / 1024.0;
  }
  state.counters["file_MiB"] = static_cast<double>(file.size()) / (1 << 20);
  state.counters["peak_MiB"] = peakMiB;
  state.counters["peak_per_file_size"] = peakMiB * (1 << 20) / static_cast<double>(file.size());
  state.counters["peak_per_cap"] = peakMiB * (1 << 20) / static_cast<double>(FileLayer::MaxFileSize);
}
BENCHMARK(BM_ReadHostileFileMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
