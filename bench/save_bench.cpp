// Saving and loading a full game record (a dragon with every slot used, 60 maps, 999 of many items,
// a full album) through the cipher and the atomic shadow-copy write, against the raw encode+encrypt
// cost of the same record. The disk flush is left out (a file layer without fsync) so the figures
// measure the store, not the disk; with TMPDIR on a memory file system (/dev/shm) the disk is left
// out entirely (ext4 starts writing back a file renamed over another even without a flush).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>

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

// The disk without its flushes.
class NoFlushFileSystem final : public FileLayer {
 public:
  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  Read<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxSize) const override {
    return disk_->ReadAll(path, maxSize);
  }
  Result Write(const std::string& path, std::span<const uint8_t> bytes) override { return disk_->Write(path, bytes); }
  Result Flush(const std::string&) override { return {true, {}}; }
  Result Rename(const std::string& from, const std::string& to) override {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return {!ec, ec.message()};
  }
  Read<bool> Link(const std::string& from, const std::string& to) override { return disk_->Link(from, to); }
  Result Remove(const std::string& path) override { return disk_->Remove(path); }
  Result CreateFolders(const std::string& path) override { return disk_->CreateFolders(path); }

 private:
  std::shared_ptr<FileLayer> disk_ = FileLayer::Disk();
};

struct Setup {
  Setup() {
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(false);
    folder = std::filesystem::temp_directory_path() / "scalegrove-save-bench";
    std::filesystem::create_directories(folder);
    eng::Application::SetPersistentDataPath(folder.string());
    Settings::instance().Set("SaveDataCryptoKey", "bench-save-key-0123456789abcdefg");
    eng::sys::TimeZone::SetLocal(eng::sys::TimeZone::Fixed(eng::sys::TimeSpan::FromHours(9)));
    FileLayer::Install(std::make_shared<NoFlushFileSystem>());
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
  const auto bytes = FileLayer::current().ReadAll(path);
  if (!bytes) {
    state.SkipWithError(bytes.error.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(GameDataManager::Load<GameData>(*bytes.value));
}
BENCHMARK(BM_LoadGameRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
