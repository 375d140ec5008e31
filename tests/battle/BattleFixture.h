#pragma once
// The sample game's master data on a fresh engine, for the battle's tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleCtrl.h"
#include "battle/BattleRunner.h"
#include "engine/assets/AssetStore.h"
#include "engine/test/EngineTest.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/AIPlan.h"
#include "masterdata/Enemy.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/MasterDataFixture.h"
#include "savedata/DragonData.h"
#include "savedata/Inventory.h"

class BattleFixture : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
    LocalizeTextHelper::Load(Language::EN);
    OverlayAssets();
    MasterData::MasterDataExtension::Preprocess();
  }
  // The dragons or frame pattern a test writes itself: a mistake in the text fails the test.
  static std::vector<Battle::BattleRunner::DragonSpec> Dragons(const std::string& list) {
    auto dragons = Battle::BattleRunner::ParseDragonList(list);
    EXPECT_TRUE(dragons) << dragons.error();
    return dragons ? *dragons : std::vector<Battle::BattleRunner::DragonSpec>{};
  }
  static Battle::BattleRunner::FramePattern Frames(const std::string& text) {
    auto frames = Battle::BattleRunner::ParseFramePattern(text);
    EXPECT_TRUE(frames) << frames.error();
    return frames ? *frames : Battle::BattleRunner::FramePattern{};
  }
  // In-memory assets over the sample game's, before anything reads them.
  virtual void OverlayAssets() {}
  // Every AI set falls back to one plan that never fires a special and thinks again only after
  // `thinkInterval`: each AI draws once at its first decision and then stays out of the way.
  static void IdleAI(float thinkInterval = 1000.f) {
    const nlohmann::json none = {{"reverse_", false}, {"subject_", 0},  {"key_", 0},    {"intParam_", 0},
                                 {"SEParam_", 0},     {"SEKParam_", 0}, {"condOp_", 0}, {"nextOp_", 0}};
    MasterData::AIPlan::SetTable(nullptr);
    mdtest::LoadTable<MasterData::AIPlan>(nlohmann::json::array({{{"id_", 0},
                                                                  {"value_", 0},
                                                                  {"setID_", 0},
                                                                  {"subID_", 0},
                                                                  {"thinkInterval_", thinkInterval},
                                                                  {"spAttackRatio_", 0},
                                                                  {"spHealRatio_", 0},
                                                                  {"spBuffRatio_", 0},
                                                                  {"noneRatio_", 100},
                                                                  {"cond1_", none},
                                                                  {"cond2_", none},
                                                                  {"cond3_", none}}}));
  }
  // An auto battle of one enemy-made dragon a side, run until the fight has begun.
  void StartDuel(int player, int enemy) {
    Battle::BattleCtrl::StartParam& p = Battle::BattleCtrl::startParam();
    p.Clear();
    p._playerDraonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(player)));
    p._enemyDragonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(enemy)));
    p._autoBattle = true;
    p._randomSeed = 11;
    battle = std::make_unique<Battle::BattleCtrl>();
    for (int i = 0; i < 1000 && !battle->inCombat(); ++i) battle->FrameUpdate(0.016f);
    ASSERT_TRUE(battle->inCombat());
  }
  // An auto battle of one enemy-made dragon a side with the breeders and rods given (rod 0: no
  // breeder), run until the fight has begun.
  void StartBreederDuel(int leftRod, int rightRod, std::optional<std::string> leftChara,
                        std::optional<std::string> rightChara, int player = 17, int enemy = 18) {
    Battle::BattleCtrl::StartParam& p = Battle::BattleCtrl::startParam();
    p.Clear();
    p._playerCharaID = std::move(leftChara);
    p._enemyCharaID = std::move(rightChara);
    p._playerDraonDataArray[0] = Enemy(player);
    p._enemyDragonDataArray[0] = Enemy(enemy);
    if (leftRod != 0) p._playerRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(leftRod));
    if (rightRod != 0) p._enemyRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(rightRod));
    p._autoBattle = true;
    p._randomSeed = 7;
    battle = std::make_unique<Battle::BattleCtrl>();
    ToCombat(*battle);
  }

  // A battle of enemy-made dragons, left and right in fighting order, not yet started.
  std::unique_ptr<Battle::BattleCtrl> Make(Battle::BattleSceneCaller caller, bool team, std::initializer_list<int> left,
                                           std::initializer_list<int> right, int32_t seed = 5) {
    Battle::BattleCtrl::StartParam& p = Battle::BattleCtrl::startParam();
    p.Clear();
    size_t i = 0;
    for (int id : left) p._playerDraonDataArray[i++] = Enemy(id);
    i = 0;
    for (int id : right) p._enemyDragonDataArray[i++] = Enemy(id);
    p._sceneCaller = caller;
    p._teamBattle = team;
    p._autoBattle = true;
    p._randomSeed = seed;
    return std::make_unique<Battle::BattleCtrl>();
  }
  static std::shared_ptr<DragonData> Enemy(int id) {
    return DragonData::CreateFromEnemy(*MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(id)));
  }
  static void ToCombat(Battle::BattleCtrl& b) {
    for (int i = 0; i < 1000 && !b.inCombat(); ++i) b.FrameUpdate(0.016f);
    ASSERT_TRUE(b.inCombat());
  }
  static void SetHPRate(Battle::DragonCtrl& d, float rate) { d.status().HP(d.status().MaxHP() * rate); }

  std::unique_ptr<Battle::BattleCtrl> battle;
};

// A duel of the sample's enemies 5 and 6 under the idle AI, in its fight.
class DuelFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    StartDuel(5, 6);
  }
  Battle::DragonCtrl& left() { return battle->GetDragonCtrl(0); }
  Battle::DragonCtrl& right() { return battle->GetDragonCtrl(1); }
};
