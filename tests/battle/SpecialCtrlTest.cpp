#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"
#include "masterdata/Enemy.h"
#include "savedata/DragonData.h"

namespace {
using Battle::BattleCtrl;
using Battle::SpecialCtrl;

class SpecialCtrlTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    BattleCtrl::StartParam& p = BattleCtrl::startParam();
    p.Clear();
    // Slot 0: special 213, recast 9 s, 3 uses.
    p._playerDraonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(5)));
    p._enemyDragonDataArray[0] = DragonData::CreateFromEnemy(*MasterData::Enemy::Select(MasterEnum::Enemy(6)));
    p._autoBattle = true;
    p._randomSeed = 11;
    battle = std::make_unique<BattleCtrl>();
    for (int i = 0; i < 1000 && !battle->inCombat(); ++i) battle->FrameUpdate(0.016f);
    ASSERT_TRUE(battle->inCombat());
  }
  SpecialCtrl& specials() { return battle->GetDragonCtrl(0).specialCtrl(); }

  std::unique_ptr<BattleCtrl> battle;
};

TEST_F(SpecialCtrlTest, ChargesAndUsesBoundTheCasts) {
  SpecialCtrl& s = specials();
  s.ResetRecastTimer();
  EXPECT_FALSE(s.IsCastable(0));
  EXPECT_FALSE(s.IsCastable(2));  // an empty slot
  s.AddRecastRate(0.5f);
  EXPECT_FLOAT_EQ(s.work(0).countupTimer(), 4.5f);
  s.Tick(4.5f);
  EXPECT_TRUE(s.IsCastable(0));
  EXPECT_EQ(s.GetCastableCount(), 1);
  for (int use = 1; use <= 3; ++use) {
    s.SetRecastRate(1.f);
    s.Click(0);
    s.Tick(0.f);
    ASSERT_NE(s.activeSpecial(), nullptr) << use;
    s.UseActive();
    EXPECT_EQ(s.work(0).useCount(), use);
    EXPECT_EQ(s.work(0).countupTimer(), 0.f);
  }
  s.SetRecastRate(1.f);  // spent: no longer charged nor castable
  EXPECT_FALSE(s.IsCastable(0));
}

TEST_F(SpecialCtrlTest, ANegativeScaleMeansNoRecastAndRatesLeaveItAlone) {
  SpecialCtrl& s = specials();
  s.ScaleRecastTime(-0.5f);
  EXPECT_EQ(s.work(0).recastTime(), 0.f);
  EXPECT_TRUE(s.IsCastable(0));
  s.SetRecastRate(0.f);
  EXPECT_TRUE(s.IsCastable(0));
  s.OnRoundStart();  // the scale is taken from the master recast again
  EXPECT_FLOAT_EQ(s.work(0).recastTime(), 9.f);
}

TEST_F(SpecialCtrlTest, ASealDropsClicksAndStopsTheCharge) {
  SpecialCtrl& s = specials();
  s.SetRecastRate(1.f);
  s.Click(0);
  battle->GetDragonCtrl(0).status().AddStatusEffect(MasterEnum::StatusEffect::Seal);
  s.Tick(1.f);
  EXPECT_TRUE(s.sealed());
  EXPECT_EQ(s.activeSpecial(), nullptr);
  s.SetRecastRate(0.f);
  s.Tick(1.f);
  EXPECT_EQ(s.work(0).countupTimer(), 0.f);
}

}  // namespace
