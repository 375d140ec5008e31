/*
 * Drives whole battles through BattleCtrl to check its clock, the rules that end a round and what
 * is handed to the next scene. Most tests build a battle with Make, bring it to the fight with
 * ToCombat, set HP, damage or time by hand, and then call CheckBattleEnd before reading winner and
 * cause. The routing test goes one step further, through GotoNextScene, and reads the start
 * records of the scenes that may follow. Those records and the battle's own start parameters are
 * shared static state, so leftovers have to be cleared between cases.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "BattleFixture.h"
#include "adventure/WorldStartParam.h"
#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/AreanaStartParam.h"
#include "arena/ResultStartParam.h"
#include "battle/BattleCtrl.h"
#include "masterdata/Areana.h"
#include "masterdata/Enemy.h"
#include "savedata/ADVResult.h"
#include "savedata/DragonData.h"

namespace {
using Battle::BattleCtrl;
using Battle::BattleSceneCaller;
using Cause = BattleCtrl::RoundFinishCause;

class BattleCtrlTest : public BattleFixture {};

TEST_F(BattleCtrlTest, TheAccumulatorTurnsWholeMillisecondsIntoSixteenMillisecondTicks) {
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2});
  // Ticks are running totals. The fraction of a frame is dropped before it is added: 14 left + 16
  // from 16.9 makes 30, one tick and 14 over. Then 14 + 50 = 64 is exactly four ticks, which
  // brings the total to 6 with nothing left.
  const struct {
    float ms;
    int64_t ticks;
    int32_t left;
  } frames[] = {{10, 0, 10}, {10, 1, 4}, {10, 1, 14}, {16.9f, 2, 14}, {50, 6, 0}};
  for (const auto& f : frames) {
    b->FrameUpdate(f.ms / 1000.f);
    EXPECT_EQ(b->tickCount(), f.ticks) << f.ms;
    EXPECT_EQ(b->updateTime(), f.left) << f.ms;
  }
  auto fresh = Make(BattleSceneCaller::Areana, false, {1}, {2});
  // 50 ms in a single frame give three ticks of 16 and leave 2.
  fresh->FrameUpdate(0.050f);
  EXPECT_EQ(fresh->tickCount(), 3);
  EXPECT_EQ(fresh->updateTime(), 2);

  b->OnClickGameSpeedButton();
  b->OnClickGameSpeedButton();
  EXPECT_FLOAT_EQ(b->timeScale(), 3.f);
  // FrameUpdate expects time that is already scaled, so the caller multiplies. 0.0167 * 3 is 50.1
  // ms, cut to 50, which adds three ticks to the 6 so far.
  b->FrameUpdate(0.0167f * b->timeScale());  // 50 ms of battle time
  EXPECT_EQ(b->tickCount(), 9);
  EXPECT_EQ(b->updateTime(), 2);
  // The third click goes round to normal speed and also drops the 2 ms that were waiting.
  b->OnClickGameSpeedButton();
  EXPECT_FLOAT_EQ(b->timeScale(), 1.f);
  EXPECT_EQ(b->selectedGameSpeed(), 0);
  EXPECT_EQ(b->updateTime(), 0);

  // A stall runs a bounded number of ticks in its frame.
  b->FrameUpdate(30.f);
  EXPECT_EQ(b->tickCount(), 9 + BattleCtrl::kMaxTicksPerFrame);
  b->SetPause(Battle::PauseFlag::PauseButton, true);
  b->FrameUpdate(1.f);
  EXPECT_EQ(b->tickCount(), 9 + BattleCtrl::kMaxTicksPerFrame);
  b->SetPause(Battle::PauseFlag::PauseButton, false);
  // Neither the rest of the stall nor the second spent in pause is kept, so play does not race to
  // catch up after the pause.
  EXPECT_EQ(b->updateTime(), 0);
}

TEST_F(BattleCtrlTest, ASeedOfZeroIsDrawnFromTheClockAndWrittenBack) {
  // The seed is the last argument. The drawn value is read back from the shared start parameters,
  // not from the battle.
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2}, 0);
  EXPECT_NE(BattleCtrl::startParam()._randomSeed, 0);
}

TEST_F(BattleCtrlTest, TheRulesSetTheRoundClock) {
  EXPECT_FLOAT_EQ(Make(BattleSceneCaller::Areana, false, {1}, {2, 3, 4})->roundTime().time(), 180.f);
  EXPECT_FLOAT_EQ(Make(BattleSceneCaller::PvP, true, {1}, {2, 3, 4})->roundTime().time(), 60.f);
  auto team = Make(BattleSceneCaller::PvP, true, {1, 2, 3}, {2, 3, 4});
  EXPECT_FALSE(team->IsNextRoundClimax(0));
  EXPECT_FALSE(team->IsNextRoundClimax(1));
  // One lost dragon out of three makes the next round decisive for index 1 only. The other side
  // has lost none and stays at false.
  team->rightTeam().SetDefeat(0);
  EXPECT_TRUE(team->IsNextRoundClimax(1));
  EXPECT_FALSE(team->IsNextRoundClimax(0));
}

TEST_F(BattleCtrlTest, TimeUpDecidesByCaller) {
  struct Case {
    BattleSceneCaller caller;
    float leftRate, rightRate;
    int32_t leftDamage, rightDamage;
    int32_t winner;
  };
  // HP is compared in whole percent, so 0.559 and 0.551 both count as 55 and the damage received
  // decides. In the fourth case 60 beats 50 although that side took far more damage.
  const Case cases[] = {
      {BattleSceneCaller::Areana, 0.9f, 0.1f, 0, 0, 1},     // the player loses whatever the HP
      {BattleSceneCaller::PvP, 0.559f, 0.551f, 30, 10, 1},  // both 55 %: less damage received wins
      {BattleSceneCaller::PvP, 0.559f, 0.551f, 10, 30, 0},
      {BattleSceneCaller::PvP, 0.6f, 0.5f, 90, 10, 0},              // a higher percentage wins
      {BattleSceneCaller::AutoBattlePrepare, 0.5f, 0.5f, 7, 7, 0},  // an exact tie goes to the left
  };
  for (const Case& c : cases) {
    auto b = Make(c.caller, true, {5}, {5});
    ToCombat(*b);
    SetHPRate(b->GetDragonCtrl(0), c.leftRate);
    SetHPRate(b->GetDragonCtrl(1), c.rightRate);
    // SetHPRate does not stand for a hit, so the damage used to break a tie is entered by hand.
    b->GetDragonCtrl(0).roundReceivedDamage = c.leftDamage;
    b->GetDragonCtrl(1).roundReceivedDamage = c.rightDamage;
    // The clock is run down and the end tested without a frame in between, so HP and damage stay
    // as they were set.
    b->ForceSetRoundTime(0.001f);
    b->CheckBattleEnd();
    EXPECT_EQ(b->roundFinishCause(), Cause::Timeup);
    EXPECT_EQ(b->roundWinnerIndex(), c.winner) << static_cast<int>(c.caller) << " " << c.leftRate;
    EXPECT_EQ(b->roundLooserIndex(), 1 - c.winner);
    EXPECT_EQ(b->sequence(), Battle::BattleSequence::FinishEffect);
  }
}

TEST_F(BattleCtrlTest, KnockOutAndRetireAreTestedInOrder) {
  auto b = Make(BattleSceneCaller::Areana, false, {1}, {2});
  ToCombat(*b);
  b->GetDragonCtrl(0).status().HP(0.f);
  b->GetDragonCtrl(1).status().HP(0.f);
  b->CheckBattleEnd();
  EXPECT_EQ(b->roundWinnerIndex(), 1);  // a double knock-out is lost by the left side
  EXPECT_EQ(b->roundFinishCause(), Cause::Defeat);
  EXPECT_EQ(b->result(), BattleCtrl::CombatResult::Lose);

  auto r = Make(BattleSceneCaller::Areana, false, {1}, {2});
  ToCombat(*r);
  r->GetDragonCtrl(1).status().HP(0.f);
  // Here the right dragon is already knocked out, yet the left side still loses: retiring is
  // tested before the knock-out.
  r->Retire();
  r->CheckBattleEnd();
  EXPECT_EQ(r->roundWinnerIndex(), 1);
  EXPECT_EQ(r->roundFinishCause(), Cause::Retire);
}

TEST_F(BattleCtrlTest, TheNormalRuleSpendsOneBudgetOverTheRounds) {
  auto b = Make(BattleSceneCaller::Areana, false, {5, 6, 7}, {1, 2, 3});
  ToCombat(*b);
  b->GetDragonCtrl(1).status().HP(0.f);
  const float before = b->roundTime().time();
  b->CheckBattleEnd();
  // Plays the change of dragon between two rounds. The limit of 1000 frames, 16 seconds of battle
  // time, makes a battle that never resumes fail at the assertion below.
  for (int i = 0; i < 1000 && !b->inCombat(); ++i) b->FrameUpdate(0.016f);
  ASSERT_TRUE(b->inCombat());
  EXPECT_EQ(b->rightTeam().current, 1);
  // The tolerance allows for about three ticks of 16 ms, while a clock set back to its full time
  // would be off by whatever the first round had used.
  EXPECT_NEAR(b->roundTime().time(), before, 0.05f);  // not reset between rounds
}

TEST_F(BattleCtrlTest, AutoBattleOffLeavesThePlayerDragonWithAISetZero) {
  BattleCtrl::StartParam& p = BattleCtrl::startParam();
  p.Clear();
  // The test keeps its own pointer to this record, because the constructor changes the set id in
  // the very object it is given.
  auto mine = Enemy(1);
  mine->aiSetID = 3;
  p._playerDraonDataArray[0] = mine;
  p._enemyDragonDataArray[0] = Enemy(2);
  BattleCtrl b;
  EXPECT_EQ(mine->aiSetID, 0);
  EXPECT_NE(b.humanOperator(), nullptr);
}
}  // namespace

namespace {
using Battle::BattleCtrl;
using Battle::BattleSceneCaller;

class BattleRoutingTest : public BattleFixture {
 protected:
  // The start parameters outlive the test and would carry its match and cave records into the next
  // one.
  void TearDown() override {
    BattleCtrl::startParam().Clear();
    BattleFixture::TearDown();
  }
};

// Each caller's battle, won or lost, hands its outcome to the start record of the scene that follows.
TEST_F(BattleRoutingTest, TheOutcomeIsWrittenIntoTheNextScenesStartRecord) {
  const auto match = std::make_shared<Result::AreanaMatchMasterWrapper>(*MasterData::Areana::SelectByRank(0).at(0));
  // The won flag is seen from the local side: in the third case the left side loses and the local
  // player on the right has won. With skipResult set the PvP battle goes straight to the arena and
  // the result record stays untouched, so won is false there although the left side won.
  const struct {
    BattleSceneCaller caller;
    bool skipResult;
    Battle::Side local;
    bool leftWins;
    SceneName next;
    bool won;
    bool fromPvP;
    bool matchCarried;
    int32_t raceOf;  // the side whose dragon the result shows, -1 when the result record is untouched
  } cases[] = {
      {BattleSceneCaller::Areana, false, Battle::Side::Left, true, SceneName::Result, true, false, true, 0},
      {BattleSceneCaller::Event, false, Battle::Side::Left, false, SceneName::Result, false, false, true, 0},
      {BattleSceneCaller::PvP, false, Battle::Side::Right, false, SceneName::Result, true, true, false, 1},
      {BattleSceneCaller::PvP, true, Battle::Side::Left, true, SceneName::Areana, false, false, false, -1},
      {BattleSceneCaller::ADV, false, Battle::Side::Left, true, SceneName::World, false, false, false, -1},
      {BattleSceneCaller::ADV, false, Battle::Side::Left, false, SceneName::World, false, false, false, -1},
      {BattleSceneCaller::BattlePrepare, false, Battle::Side::Left, true, SceneName::BattlePrepare, false, false, false,
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.caller));
    // The records are cleared for each case, so a default value afterwards proves that the battle
    // did not write to that record.
    Result::ResultCtrlStartParam::instance().Clear();
    Areana::AreanaCtrlStartParam::instance().Clear();
    World::WorldCtrlStartParam::instance().Clear();
    auto b = Make(c.caller, false, {1}, {7});
    BattleCtrl::StartParam& p = BattleCtrl::startParam();
    // The battle is already built at this point, so these values have to be read from the shared
    // record when the outcome is handed over.
    p._skipResult = c.skipResult;
    p._localPlayerSide = c.local;
    p._mstWrapper = match;
    // The local pointer keeps the cave record readable after the start parameters are cleared.
    auto cave = std::make_shared<ADVResult>();
    p._caveADVResult = cave;
    ToCombat(*b);
    b->GetDragonCtrl(c.leftWins ? 1 : 0).status().HP(0.f);
    b->CheckBattleEnd();
    EXPECT_EQ(b->GotoNextScene(), c.next);
    p.Clear();  // as when the battle scene ends

    const Result::ResultCtrlStartParam& result = Result::ResultCtrlStartParam::instance();
    EXPECT_EQ(result._won, c.won);
    EXPECT_EQ(result._fromPvP, c.fromPvP);
    // Compared by pointer: the next scene has to receive this very match object, and PvP passes
    // none on.
    EXPECT_EQ(result._mstWrapper, c.matchCarried ? match : nullptr);
    if (c.raceOf >= 0) {
      const DragonData& shown = b->GetDragonCtrl(c.raceOf).dragonData();
      EXPECT_EQ(result._dragonRace, shown.race);
      EXPECT_EQ(result._treasureNum, shown.GetTreasureNum());
      EXPECT_TRUE(result._pvpMemberDragon);  // no save: no fighter is the current dragon
    } else {
      EXPECT_EQ(result._dragonRace, MasterEnum::DragonRace::None);
    }
    EXPECT_EQ(Areana::AreanaCtrlStartParam::instance()._backFromPvP, c.next == SceneName::Areana);
    EXPECT_EQ(World::WorldCtrlStartParam::instance()._fromCaveBattle, c.next == SceneName::World);
    // Every case offers a cave record, but only the ADV battle may write to it. For all others it
    // must still say None.
    const auto caveResult = c.caller != BattleSceneCaller::ADV ? ADVResult::CaveBattleResult::None
                            : c.leftWins                       ? ADVResult::CaveBattleResult::Win
                                                               : ADVResult::CaveBattleResult::Lose;
    EXPECT_EQ(cave->caveBattleResult, caveResult);
  }
}
}  // namespace

namespace {
using Battle::BattleCtrl;
using Battle::BattleSceneCaller;

class DamageRecordTest : public BattleFixture {};

// The largest combo counts only in the game's own battles, never in the harness scenes'.
TEST_F(DamageRecordTest, OnlyTheGamesBattlesRaiseTheLargestCombo) {
  const struct {
    BattleSceneCaller caller;
    int32_t recorded;
  } cases[] = {{BattleSceneCaller::Areana, 500},
               {BattleSceneCaller::ADV, 500},
               {BattleSceneCaller::BattlePrepare, 0},
               {BattleSceneCaller::AutoBattlePrepare, 0}};
  // The two cases expecting 0 come after ones that recorded 500, so they also show that a new
  // battle does not keep the last one's value.
  for (const auto& c : cases) {
    auto b = Make(c.caller, false, {1}, {2});
    ToCombat(*b);
    b->GetDragonCtrl(BattleCtrl::IndexLeft).UpdateHitCount(2, 500);
    EXPECT_EQ(BattleCtrl::LastMaxGaveDamage(), c.recorded) << static_cast<int>(c.caller);
  }
}
}  // namespace
