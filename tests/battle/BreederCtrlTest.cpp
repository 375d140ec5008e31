#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleRunner.h"
#include "battle/BreederCtrl.h"
#include "battle/RodBurst.h"
#include "engine/assets/AssetStore.h"
#include "foundation/BattleRandom.h"
#include "foundation/VarietyParam.h"
#include "masterdata/RodEffect.h"
#include "savedata/TableOverlay.h"

namespace {
using Battle::BattleCtrl;
using Battle::BreederCtrl;
using Battle::BreederSkillStatus;
using Status = BreederSkillStatus;
using Kind = MasterEnum::StatusEffectKind;

// Sample rods by what they do.
constexpr int kRaise = 1;     // Instant: raises own attack
constexpr int kRevive = 4;    // Dead: revives at half HP
constexpr int kRally = 5;     // Instant: every special gauge full
constexpr int kGamble = 6;    // Instant: a full heal or a healing curse
constexpr int kHealing = 7;   // Instant: a heal special
constexpr int kKeepsake = 8;  // Specific only: never performs

class BreederCtrlTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    IdleAI();
  }
  // A one-against-one battle with the rods given (0: no breeder), run until the fight has begun.
  void Start(int leftRod, int rightRod, int player = 17, int enemy = 18) {
    StartBreederDuel(leftRod, rightRod, chara[0], chara[1], player, enemy);
  }
  BreederCtrl& left() { return *battle->GetBreederCtrl(0); }
  void Frames(int n) {
    for (int i = 0; i < n && !battle->ended(); ++i) battle->FrameUpdate(0.016f);
  }
  static int Max() { return VarietyParam::instance().BreederSkillGuageMax; }
  std::optional<std::string> chara[2];
};

TEST_F(BreederCtrlTest, GainsWhileFullArePendingOrRunningAreLost) {
  Start(kKeepsake, 0);
  left().AddGauge(Max() - 10);
  left().AddGauge(25);  // past the maximum: stops there and triggers
  EXPECT_EQ(left().guage(), Max());
  EXPECT_EQ(left().skillStatus(), Status::Triggered);
  Frames(300);  // neither Instant nor Dead: stays full for the rest of the battle
  EXPECT_EQ(left().skillStatus(), Status::Triggered);
  EXPECT_EQ(left().guage(), Max());

  Start(kRally, 0);
  left().AddGauge(static_cast<float>(Max()) - 0.5f);  // truncated toward zero
  EXPECT_EQ(left().guage(), Max() - 1);
  left().AddGauge(1);
  EXPECT_EQ(left().skillStatus(), Status::Triggered);
  battle->FrameUpdate(0.016f);
  EXPECT_EQ(left().skillStatus(), Status::WaitEnemyProcessing);
  left().ResetGuage();
  left().AddGuageSpecial();  // pending: lost
  EXPECT_EQ(left().guage(), 0);
}

TEST_F(BreederCtrlTest, AnInstantRodPerformsWithTimeStoppedAndRefillsTheSpecials) {
  Start(kRally, 0);
  battle->GetDragonCtrl(0).specialCtrl().ResetRecastTimer();
  left().AddGauge(Max());
  for (int i = 0; i < 200 && left().skillStatus() != Status::Processing; ++i) battle->FrameUpdate(0.016f);
  ASSERT_EQ(left().skillStatus(), Status::Processing);
  EXPECT_TRUE(battle->TimeProgressStopped);
  EXPECT_TRUE(battle->IsAnyBreederSkillProcessing());
  left().AddGuageAvoid();  // running: lost
  for (int i = 0; i < 400 && left().skillStatus() != Status::None; ++i) battle->FrameUpdate(0.016f);
  EXPECT_EQ(left().skillStatus(), Status::None);
  EXPECT_FALSE(battle->TimeProgressStopped);
  EXPECT_EQ(left().guage(), 0);
  EXPECT_FLOAT_EQ(battle->GetDragonCtrl(0).specialCtrl().work(0).recastRate(), 1.f);
}

TEST_F(BreederCtrlTest, BothBreedersFullAtOnceTakeTurns) {
  Start(kRaise, kHealing);
  battle->GetDragonCtrl(1).status().HP(10.f);
  left().AddGauge(Max());
  battle->GetBreederCtrl(1)->AddGauge(Max());
  bool leftFirst = false;
  bool rightRan = false;
  for (int i = 0; i < 1000; ++i) {
    battle->FrameUpdate(0.016f);
    const bool l = left().skillStatus() == Status::Processing;
    const bool r = battle->GetBreederCtrl(1)->skillStatus() == Status::Processing;
    ASSERT_FALSE(l && r) << i;
    leftFirst |= l && !rightRan;
    rightRan |= r;
    if (rightRan && battle->GetBreederCtrl(1)->skillStatus() == Status::None) break;
  }
  EXPECT_TRUE(leftFirst);  // the left breeder ticks first
  EXPECT_TRUE(rightRan);
  EXPECT_TRUE(battle->GetDragonCtrl(0).status().IsEnabledEffect(Kind::BstPOW));
  EXPECT_GT(battle->GetDragonCtrl(1).status().HP(), 10.f);  // the heal special's row
}

TEST_F(BreederCtrlTest, ADeadRodWithoutAFullGaugeDoesNothingAndAFullOneRevives) {
  Start(kRevive, 0);
  left().AddGauge(Max() - 1);
  battle->GetDragonCtrl(0).Damage(9999, 1);
  Frames(2000);
  EXPECT_TRUE(battle->ended());
  EXPECT_EQ(battle->result(), BattleCtrl::CombatResult::Lose);

  Start(kRevive, 0);
  left().AddGauge(Max());
  Frames(10);
  EXPECT_EQ(left().skillStatus(), Status::Triggered);  // not Instant: waits for the defeat
  battle->GetDragonCtrl(0).Damage(9999, 1);
  bool revived = false;
  for (int i = 0; i < 3000 && !battle->ended() && !revived; ++i) {
    battle->FrameUpdate(0.016f);
    revived = battle->inCombat() && battle->GetDragonCtrl(0).isAlive();
  }
  ASSERT_TRUE(revived);
  const float max = battle->GetDragonCtrl(0).status().MaxHP();
  EXPECT_FLOAT_EQ(battle->GetDragonCtrl(0).status().HP(), std::floor(max * 0.5f));
  EXPECT_EQ(left().skillStatus(), Status::None);
  EXPECT_EQ(battle->leftTeam().GetAliveNum(), 1);
}

TEST_F(BreederCtrlTest, TheGambleEitherCursesBothOrHealsFully) {
  Start(kGamble, 0);
  const MasterData::RodEffect& row = *left().rodData()->mstEffects().front();
  Battle::DragonCtrl& me = battle->GetDragonCtrl(0);
  bool cursed = false;
  bool healed = false;
  for (int i = 0; i < 64 && !(cursed && healed); ++i) {
    me.status().RemoveAllStatusEffect();
    battle->GetDragonCtrl(1).status().RemoveAllStatusEffect();
    me.status().HP(1.f);
    const int64_t draws = Battle::BattleRandom::drawCount();
    left().DealSpecificSkill(row, me);
    EXPECT_EQ(Battle::BattleRandom::drawCount(), draws + 1);
    if (me.status().IsEnabledEffect(Kind::CureDown)) {
      cursed = true;
      EXPECT_TRUE(battle->GetDragonCtrl(1).status().IsEnabledEffect(Kind::CureDown));
      EXPECT_FLOAT_EQ(me.status().HP(), 1.f);
    } else {
      healed = true;
      EXPECT_FLOAT_EQ(me.status().HP(), me.status().MaxHP());
    }
  }
  EXPECT_TRUE(cursed && healed);
}

TEST_F(BreederCtrlTest, TheSampleFlameRodScorchesTheFoesDefenceWithoutAnError) {
  Start(3, 0);
  left().AddGauge(Max());
  for (int i = 0; i < 1200 && left().skillStatus() != Status::None; ++i) battle->FrameUpdate(0.016f);
  EXPECT_EQ(left().skillStatus(), Status::None);
  EXPECT_TRUE(battle->GetDragonCtrl(1).status().IsEnabledEffect(Kind::RedDEF));
  EXPECT_TRUE(battle->GetDragonCtrl(0).status().IsEnabledEffect(Kind::BstPOW));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

// An ultimate rod can draw a revive row beside an instant one: filled mid-fight, it revives a dragon that
// is still standing, which only heals it, and the fight goes on.
TEST_F(BreederCtrlTest, AnInstantRodWithAReviveRowHealsItsStandingDragonAndFightsOn) {
  Start(9999, 0);  // the sample Ultimate Rod II: the foe's attack down, then a revive
  Battle::DragonStatus& me = battle->GetDragonCtrl(0).status();
  left().AddGauge(Max());
  bool revived = false;
  for (int i = 0; i < 1200 && !battle->ended(); ++i) {
    battle->FrameUpdate(0.016f);
    revived = revived || battle->inReviveSequence();
    if (revived && battle->inCombat()) break;
  }
  EXPECT_TRUE(revived);
  EXPECT_TRUE(battle->inCombat());
  EXPECT_GT(me.HP(), 0.f);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

// The Flame Rod's first row made to cast Fire Breath: an attack special, which a rod cannot carry.
class NonHealSpecialRodTest : public BreederCtrlTest {
 protected:
  void OverlayAssets() override {
    OverlayTable<MasterData::RodEffect>([](nlohmann::json& rows) {
      for (nlohmann::json& row : rows) {
        if (row["id_"] == 6) {
          row["special_"] = 211;
          row["statusEffect_"] = nlohmann::json::array();
        }
      }
    });
  }
};

TEST_F(NonHealSpecialRodTest, ARowNamingANonHealSpecialIsLoggedAndTheOtherRowsStillApply) {
  Start(3, 0);  // a fire breath row, then own attack up and the foe's attack down
  Battle::DragonStatus& foe = battle->GetDragonCtrl(1).status();
  const int foeBoost = foe.GetEffectLevel(Kind::BstPOW);
  left().AddGauge(Max());
  for (int i = 0; i < 600 && left().skillStatus() != Status::None; ++i) battle->FrameUpdate(0.016f);
  ASSERT_NE(left().skillStatus(), Status::Triggered);
  for (int i = 0; i < 600 && left().skillStatus() != Status::None; ++i) battle->FrameUpdate(0.016f);
  EXPECT_EQ(log().Count("Heal以外に対応していません id:211, categoryKind:1"), 1);
  EXPECT_TRUE(battle->GetDragonCtrl(0).status().IsEnabledEffect(Kind::BstPOW));
  // The reduction lands, or takes a level off a boost the foe had.
  EXPECT_TRUE(foe.IsEnabledEffect(Kind::RedPOW) || foe.GetEffectLevel(Kind::BstPOW) < foeBoost);
}

TEST_F(BreederCtrlTest, TheBreederPosesOnTheBattleTickAndHoldsStillWhileItsSkillStarts) {
  chara[0] = "breeder_boy";
  chara[1] = "nobody";
  Start(kRally, kRaise);
  EXPECT_TRUE(log().Contains("SPA Dataが見つかりません => SPA/Chara/nobody"));
  EXPECT_EQ(battle->GetBreederCtrl(1)->spriteData(), nullptr);  // it fights unanimated
  ASSERT_NE(left().spriteData(), nullptr);
  EXPECT_EQ(left().spriteAnim().animationName(), SpriteAnim::AnimationName::Battle_Idle);
  left().AddGauge(Max());
  for (int i = 0; i < 400 && left().spriteAnim().state() != SpriteAnim::AnimationState::Pause; ++i) {
    battle->FrameUpdate(0.016f);
  }
  EXPECT_EQ(left().skillStatus(), Status::Processing);
  for (int i = 0; i < 400 && left().skillStatus() != Status::None; ++i) battle->FrameUpdate(0.016f);
  EXPECT_EQ(left().spriteAnim().state(), SpriteAnim::AnimationState::Play);
}

TEST_F(BreederCtrlTest, ARodBurstIsUsedOnceOnlyInCombatAndDoublesGains) {
  Start(kKeepsake, 0);
  EXPECT_EQ(left().rodBurst(), nullptr);
  EXPECT_FALSE(left().OnClickRodBurst());  // none without the story event
  left().InitializeRodBurst(3.f);
  battle->TimeProgressStopped = true;
  EXPECT_FALSE(left().OnClickRodBurst());
  battle->TimeProgressStopped = false;
  ASSERT_TRUE(left().OnClickRodBurst());
  EXPECT_FALSE(left().OnClickRodBurst());
  EXPECT_TRUE(battle->IsAnyRodBurstProcessing());
  EXPECT_TRUE(battle->TimeProgressStopped);
  while (!left().rodBurstEnabled()) battle->FrameUpdate(0.016f);
  left().AddGauge(3);
  EXPECT_EQ(left().guage(), 6);
  left().AddGauge(0);
  EXPECT_EQ(left().guage(), 6);
  while (left().IsRodBurstProcessing()) battle->FrameUpdate(0.016f);
  EXPECT_FALSE(battle->TimeProgressStopped);
  const BreederCtrl::RodBurst& burst = *left().rodBurst();
  EXPECT_FALSE(burst.buttonShown());
  EXPECT_EQ(burst.icon(), BreederCtrl::RodBurst::IconState::Blinking);  // 3 s: within the last 5
  for (int i = 0; i < 400 && left().rodBurstEnabled(); ++i) battle->FrameUpdate(0.016f);
  EXPECT_FALSE(left().rodBurstEnabled());
  EXPECT_EQ(burst.icon(), BreederCtrl::RodBurst::IconState::Hidden);
  EXPECT_FALSE(burst.rodBlur());
  left().AddGauge(3);
  EXPECT_EQ(left().guage(), 9);
}

// A tap at a fixed combat tick replays alike under any frame pattern: the start-up counts battle ticks.
TEST_F(BreederCtrlTest, ARodBurstReplaysByTick) {
  // The player's hand, after the tick it waits for.
  struct Tap final : Battle::IBattleView {
    void OnTick(const BattleCtrl& /*ticked*/) override {
      BattleCtrl& b = *battle;
      if (b.combatTickCount() == 400) b.GetBreederCtrl(0)->OnClickRodBurst();
      if (b.GetBreederCtrl(0)->rodBurstEnabled() && enabledAt < 0) enabledAt = b.combatTickCount();
    }
    BattleCtrl* battle = nullptr;
    int64_t enabledAt = -1;
  };
  std::vector<int64_t> outcome[2];
  const float frames[2][3] = {{0.016f, 0.016f, 0.016f}, {0.005f, 0.033f, 0.021f}};
  for (int run = 0; run < 2; ++run) {
    Start(kRaise, kHealing);
    left().InitializeRodBurst(10.f);
    Tap tap;
    tap.battle = battle.get();
    battle->AddView(&tap);
    for (int i = 0; i < 200000 && !battle->ended(); ++i) battle->FrameUpdate(frames[run][i % 3]);
    outcome[run] = {tap.enabledAt, battle->combatTickCount(), Battle::BattleRandom::drawCount(),
                    static_cast<int64_t>(battle->GetDragonCtrl(0).status().HP()),
                    static_cast<int64_t>(battle->GetDragonCtrl(1).status().HP())};
    battle->RemoveView(&tap);
  }
  EXPECT_GT(outcome[0][0], 400);
  EXPECT_EQ(outcome[0], outcome[1]);
}

TEST_F(BreederCtrlTest, ALoserThrowsItsRodAndARightSideWithoutOneGetsNothing) {
  Start(kRaise, 0);
  EXPECT_EQ(battle->GetBreederCtrl(1), nullptr);
  battle->GetDragonCtrl(1).Damage(9999, 1);  // the right side loses: no rod to throw
  Frames(3000);
  ASSERT_TRUE(battle->ended());
  EXPECT_FALSE(left().thrownRod().thrown());

  Start(kRaise, 0);
  battle->GetDragonCtrl(0).Damage(9999, 1);
  while (!left().thrownRod().thrown() && !battle->ended()) battle->FrameUpdate(0.016f);
  ASSERT_TRUE(left().thrownRod().thrown());
  const float y = left().thrownRod().position().y;
  const float vy = left().thrownRod().velocity().y;
  battle->FrameUpdate(0.016f);
  EXPECT_GT(left().thrownRod().position().y, y);  // thrown up, slowing under gravity
  EXPECT_LT(left().thrownRod().velocity().y, vy);
  EXPECT_NE(left().thrownRod().rotation(), 0.f);

  Battle::ThrownRod rod;
  rod.Throw({1e-6f, 0.f}, 500.f, 15.f, 0.f);  // too short a direction: no push
  EXPECT_EQ(rod.velocity().x, 0.f);
}

TEST_F(BreederCtrlTest, BalloonsShowForTheirDurationAndCheerAtHalfHP) {
  Start(kRaise, 0);
  Battle::DragonCtrl& me = battle->GetDragonCtrl(0);
  left().SetBalloon(BreederCtrl::BalloonType::None);
  SetHPRate(me, 0.6f);
  me.Damage(static_cast<int32_t>(me.status().MaxHP() * 0.05f), 1);
  EXPECT_EQ(left().balloon(), BreederCtrl::BalloonType::None);  // still at half or more
  me.Damage(static_cast<int32_t>(me.status().MaxHP() * 0.1f), 1);
  EXPECT_EQ(left().balloon(), BreederCtrl::BalloonType::Cheer);
  EXPECT_STREQ(BreederCtrl::BalloonSpriteNames[static_cast<size_t>(left().balloon())], "bal_0101_01");
  battle->TimeProgressStopped = true;  // so the fight does not go on meanwhile
  for (int i = 0; i < 200; ++i) left().Tick(0.016f);
  EXPECT_EQ(left().balloon(), BreederCtrl::BalloonType::None);
}

TEST_F(BreederCtrlTest, AnAttackThatDealtDamageShowsItsBalloons) {
  using Balloon = BreederCtrl::BalloonType;
  Start(kRaise, kHealing);
  BreederCtrl& right = *battle->GetBreederCtrl(1);
  Battle::DragonCtrl& me = battle->GetDragonCtrl(0);
  Battle::DragonCtrl& foe = battle->GetDragonCtrl(1);
  BreederCtrl::ShowAttackBalloons(me, foe, true, false);  // a critical beat
  EXPECT_EQ(left().balloon(), Balloon::CriticalAttack);
  EXPECT_EQ(right.balloon(), Balloon::ReceiveCritical);
  left().SetBalloon(Balloon::None);
  right.SetBalloon(Balloon::None);
  BreederCtrl::ShowAttackBalloons(me, foe, false, false);  // a plain beat: none
  EXPECT_EQ(left().balloon(), Balloon::None);
  BreederCtrl::ShowAttackBalloons(foe, me, false, true);  // a special without a critical
  EXPECT_EQ(right.balloon(), Balloon::SPAttack);
  EXPECT_EQ(left().balloon(), Balloon::None);

  Start(kRaise, 0);  // no right breeder: its side shows nothing and nothing fails
  BreederCtrl::ShowAttackBalloons(battle->GetDragonCtrl(1), battle->GetDragonCtrl(0), true, true);
  EXPECT_EQ(left().balloon(), Balloon::ReceiveCritical);
}

class EmptyCurveTest : public BreederCtrlTest {
 protected:
  void OverlayAssets() override { eng::AssetStore::instance().Overlay("Data/VarietyParam", "{}"); }
};

TEST_F(EmptyCurveTest, TheBuiltInCurvesFeedNothingFromAttacksAndDamage) {
  Start(kKeepsake, 0);
  left().AddGuageAttack(0.5f);
  left().AddGuageDamge(1.f);
  EXPECT_EQ(left().guage(), 0);
  left().AddGuageAvoid();  // the rod's own rate
  EXPECT_EQ(left().guage(), 5);
}

// The sample AI plans: specials, abilities and rod skills on both sides, three against three.
class RodBattleTest : public BattleFixture {};

TEST_F(RodBattleTest, OneChecksumUnderEveryFramePattern) {
  using Battle::BattleRunner;
  BattleRunner::Spec spec;
  spec.left.dragons = Dragons("enemy:25,enemy:26,enemy:27");
  spec.right.dragons = Dragons("enemy:28,enemy:27,enemy:26");
  spec.left.rod = kRally;
  spec.right.rod = kRevive;
  spec.teamBattle = true;
  spec.seed = 21;
  spec.trace = true;
  const BattleRunner::Result base = BattleRunner::Run(spec);
  ASSERT_FALSE(base.error);
  ASSERT_TRUE(base.ended);
  EXPECT_GT(base.stoppedTicks, 0);
  int skills = 0;  // the rod name windows shown
  for (const std::string& line : base.trace) skills += line.find("event 16 5 ") != std::string::npos ? 1 : 0;
  EXPECT_GE(skills, 1);
  spec.trace = false;
  for (const char* p : {"16.67", "33.3", "jitter", "list:5,40,16,1,27"}) {
    spec.frames = Frames(p);
    spec.engineSeed = 5;
    const BattleRunner::Result r = BattleRunner::Run(spec);
    EXPECT_EQ(r.checksum, base.checksum) << p;
    EXPECT_EQ(r.draws, base.draws) << p;
  }
}

}  // namespace
