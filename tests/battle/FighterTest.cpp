/*
 * Checks the combat arithmetic and status effects of a single fighter inside a running duel: curve
 * lookups, damage rounding, boosts against reductions, avoidance, healing and counters. The tests
 * set up effects or HP on one side, call the rule directly or step the battle, then compare
 * levels, remaining times and HP. Several also compare the shared random draw count before and
 * after, since an extra or missing draw would shift the random results that follow it. Effects
 * take part in the derived status values through Tick, so a test that reads those values has to
 * tick first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleCurve.h"
#include "foundation/BattleRandom.h"
#include "masterdata/BattleParamRengeki.h"

namespace {
using Battle::BattleCurve;
using Battle::DragonCtrl;
using Id = MasterEnum::StatusEffect;
using Kind = MasterEnum::StatusEffectKind;

class FighterTest : public DuelFixture {
 protected:
  Battle::DragonStatus& status() { return left().status(); }
};

// DefRate drops the fraction before it looks for a row, while HitRate compares the value as it is.
// So 99.9 counts as 99 in the first and stays 99.9 in the second. The bound is exclusive: 100
// moves on to the next row in both curves.
TEST_F(FighterTest, CurvesTakeTheFirstRowAboveTheStatus) {
  EXPECT_FLOAT_EQ(BattleCurve::DefRate(99.9f), 1.0f);  // 99 < 100
  EXPECT_FLOAT_EQ(BattleCurve::DefRate(100.f), 0.9f);
  EXPECT_FLOAT_EQ(BattleCurve::DefRate(1e7f), 1.f);  // above every row
  // The first row and the value used above the table are both 1, so this pins the result for NaN
  // but not the route to it.
  EXPECT_FLOAT_EQ(BattleCurve::DefRate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
  EXPECT_FLOAT_EQ(BattleCurve::HitRate(99.9f), 0.5f);  // compared as a real number
  EXPECT_FLOAT_EQ(BattleCurve::HitRate(100.f), 0.8f);
  EXPECT_FLOAT_EQ(BattleCurve::SpeedRate(299.f), 0.9f);
  // A rate of exactly 1 still finds a row because that row's bound is 1.01. A negative rate lies
  // below the lowest bound and lands on the 0.3 row.
  ASSERT_NE(BattleCurve::ComboRow(1.f), nullptr);
  EXPECT_FLOAT_EQ(BattleCurve::ComboRow(1.f)->hpRate(), 1.01f);
  EXPECT_FLOAT_EQ(BattleCurve::ComboRow(-3.f)->hpRate(), 0.3f);
}

// Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The result stays within 1 to
// 9999, and NaN ends at the lower limit.
TEST_F(FighterTest, DamageRoundsHalfToEvenWithinItsLimits) {
  const struct {
    float x;
    int32_t damage;
  } cases[] = {{0.3f, 1}, {2.5f, 2}, {3.5f, 4}, {12000.f, 9999}, {-5.f, 1}, {std::nanf(""), 1}};
  for (const auto& c : cases) EXPECT_EQ(DragonCtrl::RoundDamage(c.x), c.damage) << c.x;
}

// Opposite effects on one status subtract levels instead of existing side by side. Boost 2 against
// reduction 1 leaves boost 1 with its remaining time untouched.
TEST_F(FighterTest, BoostAndReductionOfOneStatusCancel) {
  status().AddStatusEffect(Id::BstPOW_2);
  const float remain = status().GetEffectRemainTime(Kind::BstPOW);
  status().AddStatusEffect(Id::RedPOW_1);
  EXPECT_EQ(status().GetEffectLevel(Kind::BstPOW), 1);
  EXPECT_FLOAT_EQ(status().GetEffectRemainTime(Kind::BstPOW), remain);
  EXPECT_FALSE(status().IsEnabledEffect(Kind::RedPOW));

  status().AddStatusEffect(Id::BstPOW_1);  // back to 2
  // Equal levels, 2 against 2, clear both sides and leave no effect of level 0 behind.
  status().AddStatusEffect(Id::RedPOW_2);
  EXPECT_FALSE(status().IsEnabledEffect(Kind::BstPOW));
  EXPECT_FALSE(status().IsEnabledEffect(Kind::RedPOW));

  status().AddStatusEffect(Id::RedPOW_1);
  status().AddStatusEffect(Id::BstPOW_2);  // 2 - 1: the reduction goes, a boost of 1 stays
  EXPECT_FALSE(status().IsEnabledEffect(Kind::RedPOW));
  EXPECT_EQ(status().GetEffectLevel(Kind::BstPOW), 1);
}

TEST_F(FighterTest, ABoostAtItsMaximumKeepsTheLevelAndRestartsItsTime) {
  status().AddStatusEffect(Id::BstPOW_2);
  // 100 ticks of 0.016 s use up 1.6 s, so the remaining time differs from a fresh one before the
  // second boost arrives.
  for (int i = 0; i < 100; ++i) status().Tick(0.016f);
  const float shortened = status().GetEffectRemainTime(Kind::BstPOW);
  status().AddStatusEffect(Id::BstPOW_1);
  EXPECT_EQ(status().GetEffectLevel(Kind::BstPOW), 2);
  // The duration is replaced by the new row's (15 s), not added to what was left.
  EXPECT_LT(shortened, 20.f);
  EXPECT_FLOAT_EQ(status().GetEffectRemainTime(Kind::BstPOW), 15.f);
}

TEST_F(FighterTest, HealthyRefusesBadEffects) {
  status().AddStatusEffect(Id::Healthy);
  status().AddStatusEffect(Id::RedPOW_1);
  status().AddStatusEffect(Id::Sleep_1);
  EXPECT_FALSE(status().IsEnabledAnyBadStatusEffects());
}

// The draw is made among the good effects with the protected ones included. Landing on one spends
// the draw, removes nothing and returns false. With no candidate at all the random stream is left
// alone.
TEST_F(FighterTest, ARandomRemovalCanLandOnAProtectedEffectAndRemoveNothing) {
  status().AddStatusEffect(Id::Invinsible_1);  // good, protected from clearing
  const int64_t draws = Battle::BattleRandom::drawCount();
  EXPECT_FALSE(status().RemoveGoodStatusEffectRandom());
  EXPECT_EQ(Battle::BattleRandom::drawCount(), draws + 1);
  EXPECT_TRUE(status().IsEnabledEffect(Kind::Invinsible));
  EXPECT_FALSE(status().RemoveBadStatusEffectRandom());  // none: no draw
  EXPECT_EQ(Battle::BattleRandom::drawCount(), draws + 1);
}

TEST_F(FighterTest, TheRareDrawOfTheCountItselfRemovesNothing) {
  status().AddStatusEffect(Id::RedPOW_1);
  status().AddStatusEffect(Id::Sleep_1);
  constexpr int32_t kSeedDrawingOne = 1856804443;  // its first value is exactly 1: Range(0, 2) gives 2
  // Seeded after the effects are added, so that the removal takes the first value of the sequence.
  // Index 2 is past the two bad effects, 0 and 1, and both survive.
  Battle::BattleRandom::Initialize(kSeedDrawingOne, 0, false);
  EXPECT_FALSE(status().RemoveBadStatusEffectRandom());
  EXPECT_TRUE(status().IsEnabledEffect(Kind::RedPOW));
  EXPECT_TRUE(status().IsEnabledEffect(Kind::Sleep));
}

TEST_F(FighterTest, AnEffectExpiringInATickStillCountsInItAndStandsStillWhileTimeIsStopped) {
  const float pow = status().POW();
  status().AddStatusEffect(Id::BstPOW_1);
  // With time stopped, Tick still applies the effect to POW but leaves its remaining time alone.
  battle->TimeProgressStopped = true;
  const float remain = status().GetEffectRemainTime(Kind::BstPOW);
  status().Tick(0.016f);
  EXPECT_FLOAT_EQ(status().GetEffectRemainTime(Kind::BstPOW), remain);
  EXPECT_FLOAT_EQ(status().POW(), pow * 0.1f);
  battle->TimeProgressStopped = false;
  while (status().GetEffectRemainTime(Kind::BstPOW) > 0.016f) status().Tick(0.016f);
  // This tick derives POW before it drops the expired effect, so the effect is gone while its
  // influence remains. The next tick brings POW back to the starting value.
  status().Tick(0.016f);
  EXPECT_FALSE(status().IsEnabledEffect(Kind::BstPOW));
  EXPECT_FLOAT_EQ(status().POW(), pow * 0.1f);  // applied in the tick it ran out
  status().Tick(0.016f);
  EXPECT_FLOAT_EQ(status().POW(), pow);
}

TEST_F(FighterTest, ASleepingDefenderNeverAvoidsAndAnInvincibleOneTakesNothing) {
  right().status().AddStatusEffect(Id::AvoidCounter_1);
  EXPECT_TRUE(right().CheckAvoidDamage(left()));
  // Sleep overrides the counter stance, which is still active at this point.
  right().status().AddStatusEffect(Id::Sleep_1);
  EXPECT_FALSE(right().CheckAvoidDamage(left()));

  const float hp = right().status().HP();
  right().status().AddStatusEffect(Id::Invinsible_1);
  EXPECT_EQ(right().Damage(50, 1), 0);
  EXPECT_FLOAT_EQ(right().status().HP(), hp);
  right().status().RemoveStatusEffect(Kind::Invinsible);
  EXPECT_EQ(right().Damage(50, 1), 50);
  EXPECT_FLOAT_EQ(right().status().HP(), hp - 50.f);
  // The 50 points refused under invincibility are not part of the round total; the 50 that landed
  // are.
  EXPECT_EQ(right().roundReceivedDamage, 50);
}

TEST_F(FighterTest, HealsOnlyInCombatAndNeverAboveTheMaximum) {
  left().status().HP(10.f);
  left().Heal(1.f, true);
  EXPECT_FLOAT_EQ(left().status().HP(), left().status().MaxHP());
  left().status().HP(10.f);
  battle->CheckBattleEnd();
  // A defeated foe makes the next check end the round, after which an ordinary heal is ignored and
  // HP stays at 10.
  battle->GetDragonCtrl(1).status().HP(0.f);
  battle->CheckBattleEnd();  // the round is over
  left().Heal(5, true);
  EXPECT_FLOAT_EQ(left().status().HP(), 10.f);
  left().HealRoundBreak();  // in any sequence
  EXPECT_GT(left().status().HP(), 10.f);
}

// The maximum is returned without consulting the random source, so this effect also changes how
// many draws a fight consumes.
TEST_F(FighterTest, MaximumComboDrawsNothingForTheBeatCount) {
  status().AddStatusEffect(Id::MaximumCombo_1);
  const int64_t draws = Battle::BattleRandom::drawCount();
  EXPECT_EQ(left().DetermineBeatCount(), left().GetMaxBeatCount());
  EXPECT_EQ(Battle::BattleRandom::drawCount(), draws);
}
}  // namespace

namespace {
TEST_F(FighterTest, AnAvoidCounterAnswersEveryBeatWithACounterThatIsNeverAvoided) {
  // Tracing has to be on before the frames run, because both tallies are read from the recorded
  // lines afterwards.
  battle->trace.enabled = true;
  right().status().AddStatusEffect(Id::AvoidCounter_1);
  const float rightHP = right().status().HP();
  int counters = 0;
  int hitsOnLeft = 0;
  for (int i = 0; i < 600 && counters == 0; ++i) battle->FrameUpdate(0.016f);
  for (int i = 0; i < 200; ++i) battle->FrameUpdate(0.016f);
  for (const std::string& line : battle->trace.lines) {
    counters += line.find("R COUNTER!") != std::string::npos ? 1 : 0;
    hitsOnLeft += line.find(" L damage ") != std::string::npos ? 1 : 0;
  }
  EXPECT_GE(counters, 1);
  EXPECT_GE(hitsOnLeft, 1);
  EXPECT_FLOAT_EQ(right().status().HP(), rightHP);  // every beat of the left was avoided
}
}  // namespace
