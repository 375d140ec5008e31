// The text front end's battle command: its refusals, and a start by hand against the saved dragon.
#include <gtest/gtest.h>

#include "app/SceneSystem.h"
#include "battle/view/BattleSceneCtrl.h"
#include "frontend/BattleStart.h"
#include "garden/view/GardenFixture.h"

namespace {

using BattleStartTest = GardenFixture;

TEST_F(BattleStartTest, ListsThatMakeNoBattleAreRefusedWithAReason) {
  // Covers an unknown word, an id of 0, trailing text and a list of six dragons.
  for (const char* bad : {"bogus", "enemy:0", "enemy:1 vs", "enemy:1,enemy:1,enemy:1,enemy:1,enemy:1,enemy:1"}) {
    const auto started = BattleStart::Start(bad);
    ASSERT_FALSE(started) << bad;
    EXPECT_FALSE(started.error().empty()) << bad;
  }
  // With no current dragon even a well-formed list is refused.
  game->currentDragon = nullptr;
  EXPECT_FALSE(BattleStart::Start("enemy:2"));
  // A few frames give a scene change time to show, had one been requested. The start parameters
  // must be untouched as well.
  Step(5);
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::None);
  EXPECT_EQ(Battle::BattleCtrl::startParam().GetActuallyEnemyDragonNum(), 0);
}

TEST_F(BattleStartTest, TheSavedDragonFightsByHandAndTheBattleComesBackToBattlePrepare) {
  ASSERT_TRUE(BattleStart::Start("enemy:2,random:5"));
  const Battle::BattleCtrl::StartParam& p = Battle::BattleCtrl::startParam();
  EXPECT_EQ(p._playerDraonDataArray[0], game->currentDragon);
  EXPECT_EQ(p.GetActuallyEnemyDragonNum(), 2);
  EXPECT_FALSE(p._autoBattle);
  EXPECT_NE(p._playerRod, nullptr);
  // The scene changes over several frames, so the test steps until the battle is current. The
  // pointer is used right after.
  ASSERT_TRUE(StepUntil([] { return SceneSystem::GetCurrent<Battle::BattleSceneCtrl>() != nullptr; }));
  Battle::BattleCtrl* battle = SceneSystem::GetCurrent<Battle::BattleSceneCtrl>()->battle();
  ASSERT_NE(battle, nullptr);
  EXPECT_NE(battle->humanOperator(), nullptr);
  EXPECT_EQ(battle->GotoNextScene(), SceneName::BattlePrepare);
  // The list is well formed, so the refusal comes from the battle that is already running.
  EXPECT_FALSE(BattleStart::Start("enemy:2"));
}

}  // namespace
