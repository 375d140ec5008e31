#pragma once
// The battle scene entered through the scene system over the common UI and a saved game, with a start
// record of enemy-made dragons.
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/SceneSystem.h"
#include "battle/view/BattleSceneCtrl.h"
#include "foundation/Utility.h"
#include "garden/view/GardenFixture.h"
#include "masterdata/Enemy.h"
#include "savedata/Inventory.h"

class BattleSceneFixture : public GardenFixture {
 protected:
  struct Sides {
    std::initializer_list<int> left = {1};
    std::initializer_list<int> right = {2};
    int leftRod = 1;
    int rightRod = 2;  // 0: no breeder on the right, as in a cave
    Battle::BattleSceneCaller caller = Battle::BattleSceneCaller::BattlePrepare;
    bool team = false;
    bool cave = false;
    bool autoBattle = false;
  };

  // Enters the battle by hand and steps until the fight has begun.
  void StartBattle(const Sides& sides) {
    game->storyProgress = StoryProgress::DoneTutorial;
    Battle::BattleCtrl::StartParam& p = Battle::BattleCtrl::startParam();
    p.Clear();
    size_t i = 0;
    for (int id : sides.left) p._playerDraonDataArray[i++] = Enemy(id);
    i = 0;
    for (int id : sides.right) p._enemyDragonDataArray[i++] = Enemy(id);
    p._playerRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(sides.leftRod));
    if (sides.rightRod != 0) p._enemyRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(sides.rightRod));
    p._sceneCaller = sides.caller;
    p._teamBattle = sides.team;
    p._cave = sides.cave;
    p._autoBattle = sides.autoBattle;
    p._randomSeed = 3;
    SceneSystem::instance()->ChangeScene(SceneName::Battle);
    ASSERT_TRUE(StepUntil([] {
      return SceneSystem::GetCurrent<Battle::BattleSceneCtrl>() &&
             *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
    }));
    ctrl = SceneSystem::GetCurrent<Battle::BattleSceneCtrl>();
    ASSERT_NE(ctrl->battle(), nullptr);
    EXPECT_EQ(LayoutMisses(), 0);
    ASSERT_TRUE(StepUntil([this] { return ctrl->battle()->inCombat(); }, 2000));
  }

  static std::shared_ptr<DragonData> Enemy(int id) {
    return DragonData::CreateFromEnemy(*MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(id)));
  }

  Battle::BattleCtrl& battle() { return *ctrl->battle(); }

  Battle::BattleSceneCtrl* ctrl = nullptr;
};
