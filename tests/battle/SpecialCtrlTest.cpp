/*
 * Checks how a fighter's special slots charge, run out of uses and react to input. A cast takes
 * three steps: Click requests a slot, the next Tick turns the request into the active special, and
 * UseActive spends it and empties the charge. Charge is held as seconds towards the slot's recast
 * time and is also set or raised as a rate from 0 to 1. Seal, sleep and stopped time each block
 * part of this path. The later fixtures register themselves as battle views to count the sounds
 * that the slots and taps cause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"
#include "battle/HumanOperator.h"
#include "foundation/BattleRandom.h"
#include "masterdata/Special.h"

namespace {
using Battle::SpecialCtrl;

// The left fighter's slot 0: special 213, recast 9 s, 3 uses.
class SpecialCtrlTest : public DuelFixture {
 protected:
  SpecialCtrl& specials() { return battle->GetDragonCtrl(0).specialCtrl(); }
};

TEST_F(SpecialCtrlTest, ChargesAndUsesBoundTheCasts) {
  SpecialCtrl& s = specials();
  // Emptied first so the sums start at zero: a rate of 0.5 adds 4.5 s of the 9 s recast, and a
  // tick of 4.5 s completes it.
  s.ResetRecastTimer();
  EXPECT_FALSE(s.IsCastable(0));
  EXPECT_FALSE(s.IsCastable(2));  // an empty slot
  s.AddRecastRate(0.5f);
  EXPECT_FLOAT_EQ(s.work(0).countupTimer(), 4.5f);
  s.Tick(4.5f);
  EXPECT_TRUE(s.IsCastable(0));
  EXPECT_EQ(s.GetCastableCount(), 1);
  for (int use = 1; use <= 3; ++use) {
    // Each use sets the timer back to zero, so the slot is filled again before the next click.
    s.SetRecastRate(1.f);
    s.Click(0);
    // A tick of zero length handles the click without adding any charge.
    s.Tick(0.f);
    ASSERT_NE(s.activeSpecial(), nullptr) << use;
    s.UseActive();
    EXPECT_EQ(s.work(0).useCount(), use);
    EXPECT_EQ(s.work(0).countupTimer(), 0.f);
  }
  s.SetRecastRate(1.f);  // spent: no longer charged nor castable
  EXPECT_FALSE(s.IsCastable(0));
}

// The scaled recast is held at 0 instead of going negative. Such a slot is castable whatever its
// charge, so setting the rate to 0 does not disable it.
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
  // Clicked before the seal lands, so the request is already waiting when the sealed tick throws
  // it away.
  s.Click(0);
  battle->GetDragonCtrl(0).status().AddStatusEffect(MasterEnum::StatusEffect::Seal);
  s.Tick(1.f);
  EXPECT_TRUE(s.sealed());
  EXPECT_EQ(s.activeSpecial(), nullptr);
  s.SetRecastRate(0.f);
  s.Tick(1.f);
  // A whole second passes under the seal and adds nothing to the timer.
  EXPECT_EQ(s.work(0).countupTimer(), 0.f);
}

}  // namespace

namespace {
using Battle::DragonCtrl;
using Battle::SpecialCtrl;

class SpecialSlotsTest : public BattleFixture, public Battle::IBattleView {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    StartDuel(5, 6);
    battle->AddView(this);
  }
  void TearDown() override {
    // Needs the battle alive, so it comes before the base fixture tears down. The battle then
    // keeps no pointer to this view.
    battle->RemoveView(this);
    BattleFixture::TearDown();
  }
  void OnBattleEvent(Battle::BattleCtrl&, const Battle::BattleEvent& e) override {
    // The kind is tested first because the id is to be read as a sound only for Sound events.
    if (e.kind == Battle::BattleEvent::Kind::Sound &&
        e.id == static_cast<int32_t>(MasterEnum::SoundEffect::SpecialReadyToUse)) {
      ++readySounds;
    }
  }
  DragonCtrl& left() { return battle->GetDragonCtrl(0); }
  // The fighter enters again with these specials and abilities.
  void Equip(std::initializer_list<int> specials, std::initializer_list<int> abilities = {}) {
    // Works on a copy, and puts new objects in place of the specials and abilities instead of
    // writing through their pointers, which the copy shares with the fighter's current data.
    auto data = std::make_shared<DragonData>(left().dragonData());
    data->specials = std::make_shared<DragonData::Specials>();
    std::vector<MasterEnum::Special> ids;
    for (int id : specials) ids.push_back(static_cast<MasterEnum::Special>(id));
    // Fills the unnamed slots with id 0, so the list has the full slot count.
    ids.resize(DragonData::Specials::SlotNum);
    data->specials->Set(ids);
    size_t i = 0;
    for (auto& a : data->abilities) {
      a = std::make_shared<DragonData::AbilityData>();
      // Abilities past the end of the given list get id 0, which clears what the fighter had
      // before.
      a->__ID = static_cast<int16_t>(i < abilities.size() ? abilities.begin()[i] : 0);
      ++i;
    }
    // Entering again also renews the use counts, which the free-use test relies on.
    left().ResetDragon(data);
  }
  // One use of slot 0 through the fighter's special input.
  void UseSlot0(SpecialCtrl& s) {
    s.Click(0);
    s.Tick(0.f);
    // A failed assertion here leaves just this helper; the calling test goes on.
    ASSERT_NE(s.activeSpecial(), nullptr);
    s.UseActive();
  }
  int readySounds = 0;
};

TEST_F(SpecialSlotsTest, ARecastOfZeroIsCastableAtOnceAndRatesLeaveItAlone) {
  Equip({411});  // recast 0, one use
  SpecialCtrl& s = left().specialCtrl();
  EXPECT_TRUE(s.IsCastable(0));
  // With a recast of 0 there is no charge to raise or lower, so neither call changes the slot or
  // sounds it as ready.
  s.SetRecastRate(0.f);
  s.AddRecastRate(-1.f);
  EXPECT_TRUE(s.IsCastable(0));
  EXPECT_EQ(readySounds, 0);
  UseSlot0(s);
  EXPECT_FALSE(s.IsCastable(0));  // its one use is spent
  // The text is uses left over total uses; a slot without a limit shows an empty text instead.
  EXPECT_EQ(s.work(0).usableNumText(), "0/1");
}

TEST_F(SpecialSlotsTest, TheUseTextCountsDownAndASpentSlotIsNoLongerChosen) {
  Equip({213, 121});  // three uses; unlimited
  SpecialCtrl& s = left().specialCtrl();
  EXPECT_EQ(s.work(0).usableNumText(), "3/3");
  EXPECT_EQ(s.work(1).usableNumText(), "");
  for (const char* text : {"2/3", "1/3", "0/3"}) {
    s.SetRecastRate(1.f);
    UseSlot0(s);
    EXPECT_EQ(s.work(0).usableNumText(), text);
  }
  EXPECT_FALSE(s.work(0).usable());  // shown dimmed
  // Full charge does not bring a spent slot back: the click is dropped and the slot is left out of
  // the castable count.
  s.SetRecastRate(1.f);
  s.Click(0);
  s.Tick(0.f);
  EXPECT_EQ(s.activeSpecial(), nullptr);
  EXPECT_EQ(s.GetCastableCount(), 1);  // the unlimited one
}

TEST_F(SpecialSlotsTest, AFreeUseKeepsTheCountButRestartsTheCharge) {
  Equip({213}, {261});  // no-recast 30 %
  SpecialCtrl& s = left().specialCtrl();
  bool free = false;
  // Each use has a 30 % chance to be free, so 64 uses without one are practically ruled out (0.7
  // to the 64th is about 1 in 8 billion).
  for (int i = 0; i < 64 && !free; ++i) {
    const int before = s.work(0).useCount();
    s.SetRecastRate(1.f);
    UseSlot0(s);
    EXPECT_EQ(s.work(0).countupTimer(), 0.f);
    // A free use shows as an unchanged use count. The timer is no help here, since it returns to
    // zero either way.
    free = s.work(0).useCount() == before;
    // After three paid uses the slot is spent and the next UseSlot0 would fail its assertion, so
    // the fighter is equipped anew.
    if (s.work(0).useCount() == 3) Equip({213}, {261});
  }
  EXPECT_TRUE(free);
}

TEST_F(SpecialSlotsTest, ASealStopsTheGaugesAndDropsTapsUntilItEnds) {
  SpecialCtrl& s = left().specialCtrl();
  s.SetRecastRate(0.5f);
  left().status().AddStatusEffect(MasterEnum::StatusEffect::Seal);
  s.Click(0);
  s.Tick(1.f);
  EXPECT_TRUE(s.sealed());
  // The seal freezes the charge where it stood and does not empty it; charging goes on from 0.5
  // once the seal is removed.
  EXPECT_FLOAT_EQ(s.work(0).recastRate(), 0.5f);
  left().status().RemoveStatusEffect(MasterEnum::StatusEffectKind::Seal);
  s.Tick(0.016f);
  EXPECT_FALSE(s.sealed());
  EXPECT_EQ(s.activeSpecial(), nullptr);  // the tap made while sealed is gone
  EXPECT_GT(s.work(0).recastRate(), 0.5f);
}

TEST_F(SpecialSlotsTest, ABoostThatFillsASlotAndAChargeThatEndsSoundReady) {
  SpecialCtrl& s = left().specialCtrl();
  s.SetRecastRate(0.5f);
  // Filling a slot by rate sounds at once, without waiting for a tick.
  s.AddRecastRate(0.5f);  // the initial boost of power 0.5
  EXPECT_TRUE(s.work(0).full());
  EXPECT_EQ(readySounds, 1);
  s.SetRecastRate(0.f);
  const float recast = s.work(0).recastTime();
  // Runs one second past the recast, so a sound repeated in each tick after filling would push the
  // count above 2.
  for (float t = 0.f; t < recast + 1.f; t += 0.016f) s.Tick(0.016f);
  EXPECT_EQ(readySounds, 2);  // once, in the tick it filled
}

TEST_F(SpecialSlotsTest, TapsAreTakenDuringOwnSpecialsOnlyAndIconsFollow) {
  SpecialCtrl& s = left().specialCtrl();
  EXPECT_TRUE(s.IsClickable());
  battle->TimeProgressStopped = true;  // someone else's special or skill
  EXPECT_FALSE(s.IsClickable());
  // The lit state is a stored result, so it has to be refreshed before it is read.
  s.UpdateIconGrayout();
  EXPECT_FALSE(s.iconLit());
  battle->TimeProgressStopped = false;
  left().status().AddStatusEffect(MasterEnum::StatusEffect::Sleep_1);
  EXPECT_FALSE(s.IsClickable());
  left().status().RemoveStatusEffect(MasterEnum::StatusEffectKind::Sleep);
  s.SetRecastRate(1.f);
  s.Click(0);
  s.Tick(0.f);
  EXPECT_FALSE(s.IsClickable());  // a slot is active
  s.UpdateIconGrayout();
  EXPECT_FALSE(s.iconLit());
  EXPECT_FALSE(s.buttonInput());  // an AI side
}

// The extra effects of the sample specials, as the damage rules read them.
TEST_F(SpecialSlotsTest, ExtraEffectsMeanWhatTheyNameInDamage) {
  using Ex = MasterEnum::SpecialExEffect;
  const auto row = [](int id) { return MasterData::Special::Select(static_cast<MasterEnum::Special>(id)); };
  DragonCtrl& me = left();
  DragonCtrl& foe = battle->GetDragonCtrl(1);
  // Leaves the fighter exactly 123 HP short, the amount that special 181 must deal.
  me.status().HP(me.status().MaxHP() - 123.f);
  EXPECT_EQ(me.CalcDamage(false, 1.f, 1, row(181)), 123);  // the lost HP, nothing else
  EXPECT_TRUE(row(411)->HasExtraEfffect(Ex::SPDBaseDmg));
  EXPECT_FLOAT_EQ(row(511)->CheckExEffAsHPRateDmg1(0.25f), 0.25f);
  // This effect returns one minus the given rate, 1 - 0.25 = 0.75, and stops at 0 for rates above
  // 1. The one before it returns the rate itself.
  EXPECT_FLOAT_EQ(row(171)->CheckExEffAsHPRateDmg2(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(row(171)->CheckExEffAsHPRateDmg2(1.5f), 0.f);
  EXPECT_EQ(row(211)->CheckExEffAsDrain(99), 29);  // floor(30 % of 99)
  EXPECT_FLOAT_EQ(row(121)->CheckExEffAsAddCRI(), 0.2f);
  EXPECT_EQ(row(311)->CheckExEffAsExDmgGround(MasterEnum::DragonClass::Ground), 40);
  // The extra damage depends on the defender's class; against another class it is 0, not a smaller
  // bonus.
  EXPECT_EQ(row(311)->CheckExEffAsExDmgGround(MasterEnum::DragonClass::Flying), 0);
  EXPECT_EQ(row(411)->CheckExEffAsExDmgFlying(MasterEnum::DragonClass::Flying), 50);
  // Ignoring DEF: a defender with very high DEF takes what one without DEF would.
  foe.status().DEF(1e4f);
  const int64_t draws = Battle::BattleRandom::drawCount();
  const int32_t pierced = me.CalcDamage(false, 1.f, 1, row(511));
  foe.status().DEF(1.f);
  // The damage calculation takes exactly one draw, also when DEF is ignored.
  EXPECT_EQ(Battle::BattleRandom::drawCount(), draws + 1);
  EXPECT_GT(pierced, 1);
  // A miss chance of 20 %: one draw of 0 … 99 per hit, before the normal avoid check.
  int missed = 0;
  // About 10 of the 50 hits should miss. The bounds merely ask for at least one miss and one hit,
  // so they do not depend on a particular seed.
  for (int i = 0; i < 50; ++i) {
    const int64_t before = Battle::BattleRandom::drawCount();
    missed += foe.CheckAvoidDamage(me, row(211)) ? 1 : 0;
    EXPECT_EQ(Battle::BattleRandom::drawCount(), before + 1);
  }
  EXPECT_GT(missed, 0);
  EXPECT_LT(missed, 50);
}

}  // namespace

namespace {
using Battle::SpecialCtrl;

class SpecialTapTest : public BattleFixture, public Battle::IBattleView {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
    battle = Make(Battle::BattleSceneCaller::Areana, false, {5}, {6});
    // The start parameters are read when a battle is built, so the flag is changed after Make has
    // filled them and a second battle is then constructed from them.
    Battle::BattleCtrl::startParam()._autoBattle = false;
    battle = std::make_unique<Battle::BattleCtrl>();  // the left side by hand
    ToCombat(*battle);
    // Added once combat has begun, so sounds from the opening are not counted.
    battle->AddView(this);
  }
  void TearDown() override {
    battle->RemoveView(this);
    BattleFixture::TearDown();
  }
  void OnBattleEvent(Battle::BattleCtrl&, const Battle::BattleEvent& e) override {
    if (e.kind == Battle::BattleEvent::Kind::Sound && e.id == static_cast<int32_t>(MasterEnum::SoundEffect::Decide)) {
      ++decideSounds;
    }
  }
  int decideSounds = 0;
};

// A tap that may not be taken is dropped without its sound, and nothing of it fires once the fighter
// may act again; a tap that is taken sounds and makes the slot active at the next tick.
TEST_F(SpecialTapTest, ATapThatMayNotBeTakenIsDroppedNotHeld) {
  Battle::DragonCtrl& left = battle->GetDragonCtrl(0);
  SpecialCtrl& s = left.specialCtrl();
  s.SetRecastRate(1.f);
  ASSERT_TRUE(s.IsCastable(0));
  ASSERT_NE(battle->humanOperator(), nullptr);
  // Each case switches one obstacle on and off, so the same tap can be tried under both.
  const struct {
    const char* why;
    std::function<void(bool)> block;
  } cases[] = {
      {"the enemy's special", [&](bool on) { battle->TimeProgressStopped = on; }},
      {"sleep",
       [&](bool on) {
         if (on) {
           left.status().AddStatusEffect(MasterEnum::StatusEffect::Sleep_1);
         } else {
           left.status().RemoveStatusEffect(MasterEnum::StatusEffectKind::Sleep);
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    c.block(true);
    battle->humanOperator()->TapSpecial(0);
    // The obstacle is lifted before the tick. A tap that had been held would become active here,
    // with the slot charged and nothing in its way.
    c.block(false);
    s.Tick(0.f);
    EXPECT_EQ(s.activeSpecial(), nullptr);
    EXPECT_EQ(decideSounds, 0);
  }
  // The same tap with nothing blocking it succeeds, which shows that the earlier ones failed
  // because of the obstacle and not for lack of charge.
  battle->humanOperator()->TapSpecial(0);
  EXPECT_EQ(decideSounds, 1);
  s.Tick(0.f);
  EXPECT_NE(s.activeSpecial(), nullptr);
}
}  // namespace
