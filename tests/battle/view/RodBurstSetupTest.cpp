/*
 * Checks when the left breeder of a new battle is given a rod burst. Each case fills the start
 * parameters, which are shared between battles, and constructs a controller from them. The same
 * set-up is tried before and after the story event is opened, then with a PvP caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameUiFixture.h"
#include "battle/BattleCtrl.h"
#include "battle/BreederCtrl.h"
#include "battle/RodBurst.h"
#include "masterdata/Enemy.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/Inventory.h"

namespace {
using Battle::BattleCtrl;
using Battle::BattleSceneCaller;

class RodBurstSetupTest : public GameUiTest {
 protected:
  std::unique_ptr<BattleCtrl> Start(BattleSceneCaller caller) {
    BattleCtrl::StartParam& p = BattleCtrl::startParam();
    // Clearing first keeps values from an earlier battle out of this one.
    p.Clear();
    p._playerDraonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(5)));
    p._enemyDragonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(6)));
    p._playerRod = Inventory::Rod::Create(MasterEnum::Rod::Rod_0001);
    p._sceneCaller = caller;
    p._randomSeed = 3;
    return std::make_unique<BattleCtrl>();
  }
};

TEST_F(RodBurstSetupTest, TheRodBurstNeedsTheStoryEventAndNeverComesInPvP) {
  EXPECT_EQ(Start(BattleSceneCaller::Areana)->GetBreederCtrl(0)->rodBurst(), nullptr);

  game->eventData->openEventList.push_back(
      std::make_shared<EventData::OpenEvent>(MasterEnum::Event::Event_ZevezizStory, MasterEnum::Episode::None));
  ASSERT_TRUE(game->IsEnabledRodBurst());
  // The controller is held in a variable because burst points to something reached through it.
  const auto arena = Start(BattleSceneCaller::Areana);
  const Battle::BreederCtrl::RodBurst* burst = arena->GetBreederCtrl(0)->rodBurst();
  ASSERT_NE(burst, nullptr);
  // The time comes from the inventory's calculation.
  EXPECT_FLOAT_EQ(burst->burstTime(), game->inventory->CalculateRodBurstTime());
  EXPECT_EQ(Start(BattleSceneCaller::PvP)->GetBreederCtrl(0)->rodBurst(), nullptr);
}

}  // namespace
