// A save stopped at each file step in turn leaves the old or the new game record loadable.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "LimitedFileSystem.h"
#include "SampleRecords.h"
#include "SaveTestFixture.h"
#include "StoppingFileSystem.h"
#include "engine/core/ProcessStatic.h"
#include "savedata/GameDataManager.h"

namespace {

// What the data folder holds before the save under test. In each state a load must find the record
// with OldTurns, either in the main file Daza.sd or in the shadow Daza.sd.sw.
enum class Start { MainOnly, MainAndShadow, ShadowOnly, DamagedMainGoodShadow };

class SaveFaultTest : public SaveTestFixture, public ::testing::WithParamInterface<std::tuple<Start, bool>> {
 protected:
  // The turn count is the only value changed between the two records, so it tells which of them a
  // later load returned.
  static constexpr int32_t OldTurns = 100;
  static constexpr int32_t NewTurns = 200;

  // Runs before every attempt, since the attempt before may have changed the starting files. An
  // ASSERT failing in here ends only this helper, not the calling test.
  void Prepare() {
    // The temporary files go too. A shadow left behind would turn MainOnly into another state and
    // make copy_file throw, because it does not overwrite an existing target.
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
        // Seven bytes of plain text stand in for a broken main file, so the load has to fall back
        // to the shadow to give OldTurns.
        std::ofstream(File("Daza.sd"), std::ios::binary) << "damaged";
        break;
    }
  }

  // Loads in a fresh store, changes the record and saves through the given file layer.
  bool LoadChangeAndSave(const std::shared_ptr<FileLayer>& fs) {
    GameDataManager& store = NewStore();
    EXPECT_EQ(store.LoadGameDataStep(), std::nullopt);
    EXPECT_EQ(GameData::current()->totalTurn, OldTurns);
    GameData::current()->totalTurn = NewTurns;
    // Installed only after the load, so the layer's step 0 is the first changing file operation of
    // the save itself.
    FileLayer::slot().Install(fs);
    const bool saved = store.SaveGameData();
    FileLayer::slot().Install(nullptr);
    return saved;
  }

  // A failed load gives -1, which matches none of the expected counts, and leaves the current
  // record untouched instead of reading through it.
  int32_t LoadTurns() {
    GameDataManager& store = NewStore();
    const auto failure = store.LoadGameDataStep();
    EXPECT_EQ(failure, std::nullopt);
    return failure ? -1 : GameData::current()->totalTurn;
  }
};

}  // namespace

// The first pass uses -1, a step number that is never reached, so it only counts the steps of a
// complete save. The loop then repeats the save once for each of them: with a count of 4 it stops
// at 0, 1, 2 and 3.
TEST_P(SaveFaultTest, AStopAtAnyStepKeepsTheOldOrTheNewRecord) {
  Prepare();
  const bool links = std::get<bool>(GetParam());
  auto counting = std::make_shared<StoppingFileSystem>(-1, links);
  ASSERT_TRUE(LoadChangeAndSave(counting));
  const int steps = counting->steps();
  // With a count of zero the loop below would pass without testing a single stop.
  ASSERT_GE(steps, 4);
  EXPECT_EQ(LoadTurns(), NewTurns);

  for (int stopAt = 0; stopAt < steps; ++stopAt) {
    SCOPED_TRACE("stopped at step " + std::to_string(stopAt));
    Prepare();
    // The save must report failure even when it stops late enough for the new record to be
    // loadable already, which is why both counts are accepted below.
    EXPECT_FALSE(LoadChangeAndSave(std::make_shared<StoppingFileSystem>(stopAt, links)));
    const int32_t turns = LoadTurns();
    EXPECT_TRUE(turns == OldTurns || turns == NewTurns) << turns;

    // Whatever was left behind, the next save and load go through.
    GameDataManager& store = NewStore();
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    // 201 differs from both 100 and 200, so loading it proves that this save went through and not
    // an earlier one.
    GameData::current()->totalTurn = NewTurns + 1;
    EXPECT_TRUE(store.SaveGameData());
    EXPECT_FALSE(Exists("Daza.sd.sw"));
    EXPECT_EQ(LoadTurns(), NewTurns + 1);
  }
}

// Four starting states, each with and without hard links, give eight runs of every TEST_P of this
// suite, including the one defined further down.
INSTANTIATE_TEST_SUITE_P(FileStates, SaveFaultTest,
                         ::testing::Combine(::testing::Values(Start::MainOnly, Start::MainAndShadow, Start::ShadowOnly,
                                                              Start::DamagedMainGoodShadow),
                                            ::testing::Bool()));

TEST_P(SaveFaultTest, AFailedStepLeavesNoTemporaryFile) {
  Prepare();
  const bool links = std::get<bool>(GetParam());
  auto counting = std::make_shared<StoppingFileSystem>(-1, links);
  ASSERT_TRUE(LoadChangeAndSave(counting));
  for (int failAt = 0; failAt < counting->steps(); ++failAt) {
    SCOPED_TRACE("failed at step " + std::to_string(failAt));
    Prepare();
    // In Once mode the steps after the failed one work again, so the save is able to delete its
    // temporary files. Its result is left unchecked, as only the files and the loadable record
    // matter here.
    LoadChangeAndSave(std::make_shared<StoppingFileSystem>(failAt, links, StoppingFileSystem::Mode::Once));
    EXPECT_FALSE(Exists("Daza.sd.tmp"));
    EXPECT_FALSE(Exists("Daza.sd.sw.tmp"));
    const int32_t turns = LoadTurns();
    EXPECT_TRUE(turns == OldTurns || turns == NewTurns) << turns;
  }
}

namespace {

struct Reported {
  std::string folder;
  std::string cause;
};
// Kept outside the handler so that the test can clear it for each case and count the reports.
eng::ProcessStatic<std::vector<Reported>> reported;
struct Reporter final : GameDataManager::SaveFailureHandler {
  void OnSaveFailed(const std::string& folder, const std::string& cause) override {
    reported->push_back({folder, cause});
  }
};

class SaveRefusedTest : public SaveTestFixture {
 protected:
  // A test that leaves early could still have a limited layer installed, so the default one
  // returns before the base class cleans up.
  void TearDown() override {
    FileLayer::slot().Install(nullptr);
    SaveTestFixture::TearDown();
  }
  // Decodes the file directly instead of loading it into the store, so the unsaved change in
  // memory survives the check. An unreadable file gives -1.
  int32_t TurnsOnDisk() {
    const auto bytes = FileLayer::slot().current()->ReadAll(File("Daza.sd"));
    return bytes ? GameDataManager::Load<GameData>(*bytes.value)->totalTurn : -1;
  }
};

}  // namespace

// A read-only or full folder: the save says it failed (and where and why), what was on disk stays,
// the record in memory keeps the change and the next save, on a writable disk, writes it.
TEST_F(SaveRefusedTest, ARefusedSaveIsReportedAndTheNextOneWritesTheRecordKeptInMemory) {
  // Declared before the scoped installation, which holds its address, and therefore destroyed
  // after it.
  Reporter reporter;
  const eng::Slot<GameDataManager::SaveFailureHandler>::Scoped reporting(GameDataManager::SaveFailureHandler::slot(),
                                                                         &reporter);
  struct Case {
    const char* what;
    // A function rather than a finished layer, because the size limit of the last case is known
    // only once the first save has written its file.
    std::function<std::shared_ptr<FileLayer>(size_t fileSize)> fs;
    const char* cause;
  };
  const Case cases[] = {
      {"read-only", [](size_t) { return LimitedFileSystem::ReadOnly(); }, "Read-only file system"},
      {"full", [](size_t) { return LimitedFileSystem::Full(100); }, "No space left on device"},
      {"full one byte short", [](size_t size) { return LimitedFileSystem::Full(size - 1); }, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reported->clear();
    GameDataManager& store = NewStore();
    ASSERT_EQ(store.LoadGameDataStep(), std::nullopt);
    // 10 and 11 each take one byte in MessagePack, so the changed record is no longer than the
    // first and a limit of size - 1 misses by exactly one byte.
    GameData::current()->totalTurn = 10;
    ASSERT_TRUE(store.SaveGameData());
    const size_t size = std::filesystem::file_size(dataDir / "Daza.sd");

    GameData::current()->totalTurn = 11;
    FileLayer::slot().Install(c.fs(size));
    EXPECT_FALSE(store.SaveGameData());
    FileLayer::slot().Install(nullptr);
    EXPECT_EQ(TurnsOnDisk(), 10);
    ASSERT_EQ(reported->size(), 1u);
    EXPECT_EQ(reported->front().folder, GameDataManager::saveFolder());
    EXPECT_NE(reported->front().cause.find(c.cause), std::string::npos) << reported->front().cause;
    EXPECT_EQ(GameData::current()->totalTurn, 11);
    EXPECT_FALSE(Exists("Daza.sd.tmp"));

    // The same store saves again without a load in between, so the 11 can only come from the
    // record kept in memory.
    ASSERT_TRUE(store.SaveGameData());
    EXPECT_EQ(reported->size(), 1u);
    EXPECT_EQ(TurnsOnDisk(), 11);
  }
}
