// The automatic battle runner: the sets a parameter seed makes, each set played twice in order, stop
// and start between battles, and a run that stops when its two runs of a set fight differently.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/view/AutoBattlePrepareCtrl.h"
#include "engine/test/TestInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/BattleRandom.h"
#include "foundation/LTX.h"
#include "savedata/DragonData.h"

namespace {

using AutoBattlePrepare::AutoBattlePrepareCtrl;

// Drives the automatic battle panel the way a user does: it types the three fields, taps Start and
// Stop, and steps frames while the scenes change between the panel and the battle. The progress of
// a run is read through the static run(), so it can be looked at in either scene. EnterPanel has
// to come first, since the other helpers look up nodes under the panel's canvas. PlayOne then
// follows one battle out and back, and a single Start is enough for several PlayOne calls in a
// row.
class AutoBattlePrepareTest : public BattleSceneFixture {
 protected:
  void SetUp() override {
    BattleSceneFixture::SetUp();
    // Long frames: a battle of a few minutes takes a few hundred frames.
    SetFrameDelta(0.25);
  }
  static const AutoBattlePrepareCtrl::Run& run() { return AutoBattlePrepareCtrl::run(); }
  static AutoBattlePrepareCtrl* panel() { return SceneSystem::GetCurrent<AutoBattlePrepareCtrl>(); }
  static bool InBattle() { return SceneSystem::GetCurrent<Battle::BattleSceneCtrl>() != nullptr; }
  // The panel is up and takes input.
  static bool OnPanel() {
    // Both halves are needed: a panel that is current while input is still held back would not get
    // the taps. The null check comes first because another scene may be current.
    return panel() != nullptr && *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
  }

  // The values are strings so that a test can also type an empty seed or a count that is no
  // number. The ASSERT leaves only this helper, not the test that called it.
  void EnterPanel(const std::string& count, const std::string& paramSeed, const std::string& battleSeed) {
    SceneSystem::instance()->ChangeScene(SceneName::AutoBattlePrepare);
    ASSERT_TRUE(StepUntil(OnPanel));
    Step(2);
    EXPECT_EQ(LayoutMisses(), 0);
    Field("ExecuteNum").text(count);
    Field("ParamRandomSeed").text(paramSeed);
    Field("BattleRandomSeed").text(battleSeed);
  }
  eng::InputField& Field(const std::string& name) {
    return *Find("AutoBattlePrepare/Canvas/Panel/" + name)->GetComponent<eng::InputField>();
  }
  std::string Text(const std::string& path) {
    return Find("AutoBattlePrepare/Canvas/Panel/" + path)->GetComponent<eng::Text>()->text();
  }
  void Tap(const std::string& button) {
    ASSERT_TRUE(eng::test::TapOn("AutoBattlePrepare/Canvas/Panel/" + button));
    Step(2);
  }
  // One battle: into the battle scene and back to the panel; the set and run it played.
  std::pair<int, int> PlayOne() {
    // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that has a
    // result.
    EXPECT_TRUE(StepUntil(InBattle, 200));
    // Read while the battle is still on, as the run has moved on by the time the panel is back:
    // after the last battle of three sets the set index is 3, though set 2 was played.
    std::pair<int, int> played{run()._currentSetIndex, run()._battleIndex};
    EXPECT_TRUE(StepUntil(OnPanel, 5000));
    return played;
  }
};

TEST_F(AutoBattlePrepareTest, TheParameterSeedFixesTheSets) {
  const auto a = AutoBattlePrepareCtrl::SetupSetData(4, 42);
  const auto b = AutoBattlePrepareCtrl::SetupSetData(4, 42);
  const auto c = AutoBattlePrepareCtrl::SetupSetData(4, 43);
  ASSERT_EQ(a.size(), 4u);
  // Gathered over all four sets, so one set that happens to draw the same player seed under 42 and
  // 43 does not fail the test.
  bool differs = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].playerDragonSeed, b[i].playerDragonSeed);
    EXPECT_EQ(a[i].enemyDragonSeeds, b[i].enemyDragonSeeds);
    // Equal seeds alone would not show that the dragons come out equal, so race and status values
    // are compared too.
    EXPECT_EQ(a[i].playerDragon->race, b[i].playerDragon->race);
    EXPECT_EQ(a[i].playerDragon->GetStatusValues(), b[i].playerDragon->GetStatusValues());
    EXPECT_EQ(a[i].playerRod, b[i].playerRod);
    EXPECT_EQ(a[i].enemyRod, b[i].enemyRod);
    EXPECT_TRUE(a[i].enemyDragons.size() == 1 || a[i].enemyDragons.size() == 2);
    EXPECT_NE(a[i].playerDragonSeed, a[i].enemyDragonSeeds[0]);
    differs = differs || a[i].playerDragonSeed != c[i].playerDragonSeed;
  }
  EXPECT_TRUE(differs);
}

TEST_F(AutoBattlePrepareTest, EachSetIsPlayedTwiceInOrderWithMatchingChecksumsThenTheRunnerIdles) {
  EnterPanel("3", "7", "9");
  Tap("StartButton");
  std::vector<std::pair<int, int>> order;
  // Three sets of two runs make six battles.
  for (int i = 0; i < 6; ++i) order.push_back(PlayOne());
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
  // One past the last set index, 2, marks the run as played through.
  EXPECT_EQ(run()._currentSetIndex, 3);
  EXPECT_TRUE(run().firstDifference.empty());
  EXPECT_NE(run()._currentCRC, 0u);
  EXPECT_EQ(Find("AutoBattlePrepare/Canvas/Panel/CRC/Value")->GetComponent<eng::Text>()->text(),
            std::to_string(run()._currentCRC));
  EXPECT_EQ(Field("ParamRandomSeed").text(), "7");
  StepSeconds(10);
  EXPECT_FALSE(InBattle());
}

TEST_F(AutoBattlePrepareTest, StopHoldsTheRunUntilStartPlaysTheSetsNextRun) {
  EnterPanel("2", "7", "");
  Tap("StartButton");
  EXPECT_EQ(PlayOne(), std::make_pair(0, 0));
  // An empty battle seed is drawn once for the run.
  EXPECT_NE(run()._battleRandomSeed, 0);
  Tap("StopButton");
  // Six seconds on the panel without a battle show that the run is held.
  StepSeconds(6);
  EXPECT_FALSE(InBattle());
  Tap("StartButton");
  // Start goes on with the second run of set 0 instead of making new sets and beginning at (0, 0)
  // again.
  EXPECT_EQ(PlayOne(), std::make_pair(0, 1));
}

TEST_F(AutoBattlePrepareTest, ADifferentDrawInTheSecondRunStopsTheRunAndNamesWhereTheFightsPart) {
  EnterPanel("2", "7", "9");
  Tap("StartButton");
  EXPECT_EQ(PlayOne(), std::make_pair(0, 0));
  // Waits for the second run to be in combat so that the extra draw falls inside the fight. The
  // scene can be current before it has a battle, hence the check on battle().
  ASSERT_TRUE(StepUntil(
      [] {
        return InBattle() && SceneSystem::GetCurrent<Battle::BattleSceneCtrl>()->battle() &&
               SceneSystem::GetCurrent<Battle::BattleSceneCtrl>()->battle()->inCombat();
      },
      200));
  // One number taken out of the battle's random stream gives the rest of the fight different draws
  // from those of the first run.
  Battle::BattleRandom::value();
  ASSERT_TRUE(StepUntil(OnPanel, 5000));
  EXPECT_NE(run()._battleCRCs[0], run()._battleCRCs[1]);
  EXPECT_FALSE(run().firstDifference.empty());
  EXPECT_GE(log().Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(panel()->stopped());
  StepSeconds(6);
  EXPECT_FALSE(InBattle());
  // The index has already passed the differing set 0, but set 1 is not played.
  EXPECT_EQ(run()._currentSetIndex, 1);
}

TEST_F(AutoBattlePrepareTest, AnExecuteCountThatIsNoCountStartsNothing) {
  EnterPanel("x", "7", "9");
  Tap("StartButton");
  StepSeconds(5);
  EXPECT_FALSE(InBattle());
  // The count is refused before any sets are made, so the optional stays empty.
  EXPECT_FALSE(run()._setDataArray.has_value());
}

TEST_F(AutoBattlePrepareTest, EveryRowHasItsCaptionAndTheLogToggleShowsItsState) {
  EnterPanel("1", "1", "1");
  for (const char* path :
       {"ExecuteNum/Caption", "ParamRandomSeed/Caption", "BattleRandomSeed/Caption", "VerboseLog/Caption",
        "CurrentExecuteCount/Caption", "CRC/Caption", "StartButton/Label", "StopButton/Label"}) {
    EXPECT_FALSE(Text(path).empty()) << path;
  }
  EXPECT_EQ(Text("VerboseLog/Value"), LTX::AutoBattlePrepare_Off());
  Tap("VerboseLog");
  EXPECT_EQ(Text("VerboseLog/Value"), LTX::AutoBattlePrepare_On());
}

}  // namespace

namespace {
using AutoBattlePrepare::AutoBattlePrepareCtrl;

// Adds nothing to the fixture; the name only gives the test below a suite of its own.
class AutoBattleRefusalTest : public AutoBattlePrepareTest {};

// A set whose battle the start check refuses is a failure of the run, never a matching checksum.
TEST_F(AutoBattleRefusalTest, ARefusedBattleStopsTheRunAsAFailure) {
  EnterPanel("2", "7", "9");
  // The handler is called directly because Tap steps two frames, and the dragon must be altered
  // before the next frame runs. The sets exist as soon as the call returns.
  panel()->OnClickBattleStart();
  run()._setDataArray->at(0).playerDragon->raceData = nullptr;  // the start record holds this dragon
  ASSERT_TRUE(StepUntil([this] { return log().Count(eng::LogLevel::Error) >= 2; }, 200));
  ASSERT_TRUE(StepUntil(OnPanel, 200));
  Step(2);
  EXPECT_TRUE(panel()->stopped());
  // No checksum is kept for a battle that never started, in contrast to the nonzero one of a
  // played run.
  EXPECT_EQ(run()._currentCRC, 0u);
  EXPECT_EQ(run()._currentSetIndex, 1);
  bool named = false;
  for (const auto& e : log().entries()) {
    EXPECT_EQ(e.message.find("BattleCRC OK"), std::string::npos);
    named = named || e.message.find("could not start: a dragon has an unknown race") != std::string::npos;
  }
  EXPECT_TRUE(named);
}
}  // namespace
