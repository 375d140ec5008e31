// A save stopped at each file step in turn leaves the old or the new game record loadable.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <tuple>

#include "SampleRecords.h"
#include "SaveTestFixture.h"
#include "savedata/GameDataManager.h"
#include "savedata/SaveFileSystem.h"

namespace {

// The disk, stopping for good at one chosen write, flush, rename, link or delete (a write stops half
// done); optionally a file system without hard links.
class StoppingFileSystem final : public SaveFileSystem {
 public:
  StoppingFileSystem(int stopAt, bool links) : stopAt_(stopAt), links_(links) {}

  int steps() const { return steps_; }

  bool Exists(const std::string& path) const override { return disk_->Exists(path); }
  std::vector<uint8_t> Read(const std::string& path) const override { return disk_->Read(path); }
  void Write(const std::string& path, std::span<const uint8_t> bytes) override {
    if (Step()) {
      disk_->Write(path, bytes.first(bytes.size() / 2));
      throw std::runtime_error("stopped while writing " + path);
    }
    disk_->Write(path, bytes);
  }
  void Flush(const std::string& path) override {
    if (Step()) throw std::runtime_error("stopped before flushing " + path);
    disk_->Flush(path);
  }
  void Rename(const std::string& from, const std::string& to) override {
    if (Step()) throw std::runtime_error("stopped before renaming " + from);
    disk_->Rename(from, to);
  }
  bool Link(const std::string& from, const std::string& to) override {
    if (!links_) return false;
    if (Step()) throw std::runtime_error("stopped before linking " + to);
    return disk_->Link(from, to);
  }
  void Remove(const std::string& path) override {
    if (Step()) throw std::runtime_error("stopped before deleting " + path);
    disk_->Remove(path);
  }

 private:
  bool Step() {
    if (stopped_) throw std::runtime_error("stopped");
    stopped_ = steps_++ == stopAt_;
    return stopped_;
  }

  std::shared_ptr<SaveFileSystem> disk_ = SaveFileSystem::Disk();
  int stopAt_;
  bool links_;
  int steps_ = 0;
  bool stopped_ = false;
};

enum class Start { MainOnly, MainAndShadow, ShadowOnly, DamagedMainGoodShadow };

class SaveFaultTest : public SaveTestFixture, public ::testing::WithParamInterface<std::tuple<Start, bool>> {
 protected:
  static constexpr int32_t OldTurns = 100;
  static constexpr int32_t NewTurns = 200;

  void Prepare() {
    for (const char* name : {"Daza.sd", "Daza.sd.sw", "Daza.sd.tmp", "Daza.sd.sw.tmp"})
      std::filesystem::remove(dataDir / name);
    auto old = sample::FullGameData();
    old->totalTurn = OldTurns;
    switch (std::get<Start>(GetParam())) {
      case Start::MainOnly: ASSERT_TRUE(GameDataManager::Save(old, File("Daza.sd"))); break;
      case Start::MainAndShadow:
        ASSERT_TRUE(GameDataManager::Save(old, File("Daza.sd")));
        std::filesystem::copy_file(dataDir / "Daza.sd", dataDir / "Daza.sd.sw");
        break;
      case Start::ShadowOnly: ASSERT_TRUE(GameDataManager::Save(old, File("Daza.sd.sw"))); break;
      case Start::DamagedMainGoodShadow:
        ASSERT_TRUE(GameDataManager::Save(old, File("Daza.sd.sw")));
        std::ofstream(File("Daza.sd"), std::ios::binary) << "damaged";
        break;
    }
  }

  // Loads in a fresh store, changes the record and saves through the given file layer.
  bool LoadChangeAndSave(const std::shared_ptr<SaveFileSystem>& fs) {
    GameDataManager& store = NewStore();
    EXPECT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(GameData::current()->totalTurn, OldTurns);
    GameData::current()->totalTurn = NewTurns;
    SaveFileSystem::Install(fs);
    const bool saved = store.SaveGameData();
    SaveFileSystem::Install(nullptr);
    return saved;
  }

  int32_t LoadTurns() {
    GameDataManager& store = NewStore();
    const auto failure = store.LoadGameDataStep();
    EXPECT_EQ(failure, std::nullopt);
    return failure ? -1 : GameData::current()->totalTurn;
  }
};

}  // namespace

TEST_P(SaveFaultTest, AStopAtAnyStepKeepsTheOldOrTheNewRecord) {
  Prepare();
  const bool links = std::get<bool>(GetParam());
  auto counting = std::make_shared<StoppingFileSystem>(-1, links);
  ASSERT_TRUE(LoadChangeAndSave(counting));
  const int steps = counting->steps();
  ASSERT_GE(steps, 4);
  EXPECT_EQ(LoadTurns(), NewTurns);

  for (int stopAt = 0; stopAt < steps; ++stopAt) {
    SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
    Prepare();
    EXPECT_FALSE(LoadChangeAndSave(std::make_shared<StoppingFileSystem>(stopAt, links)));
    const int32_t turns = LoadTurns();
    EXPECT_TRUE(turns == OldTurns || turns == NewTurns) << turns;

    // Whatever was left behind, the next save and load go through.
    GameDataManager& store = NewStore();
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    GameData::current()->totalTurn = NewTurns + 1;
    EXPECT_TRUE(store.SaveGameData());
    EXPECT_FALSE(Exists("Daza.sd.sw"));
    EXPECT_EQ(LoadTurns(), NewTurns + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(FileStates, SaveFaultTest,
                         ::testing::Combine(::testing::Values(Start::MainOnly, Start::MainAndShadow, Start::ShadowOnly,
                                                              Start::DamagedMainGoodShadow),
                                            ::testing::Bool()));
