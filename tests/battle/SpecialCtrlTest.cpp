#include <gtest/gtest.h>

#include <memory>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"

namespace {
using Battle::SpecialCtrl;

class SpecialCtrlTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    // Slot 0: special 213, recast 9 s, 3 uses.
    StartDuel(5, 6);
  }
  SpecialCtrl& specials() { return battle->GetDragonCtrl(0).specialCtrl(); }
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
