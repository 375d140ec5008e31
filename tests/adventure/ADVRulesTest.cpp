// The adventure's rules without a scene: the tap-rate ring and the tap refusal, what a tap is worth,
// the automatic tap, the displayed time, the advance's route, the balloons' due and skip rules, their
// pay-out, and the five adventure items.
#include <gtest/gtest.h>

#include "adventure/ADVBalloonRule.h"
#include "adventure/ADVItemRule.h"
#include "adventure/ADVTapRule.h"
#include "adventure/ADVTimeKeeper.h"
#include "adventure/SampleBalloon.h"
#include "adventure/TPSMeasure.h"
#include "engine/sys/TimeSpan.h"
#include "foundation/VarietyParam.h"
#include "savedata/ADVData.h"
#include "savedata/GameClock.h"
#include "savedata/Inventory.h"
#include "savedata/RecordData.h"
#include "savedata/SampleGameFixture.h"

namespace {

using ADV::ADVBalloonRule;
using ADV::ADVItemRule;
using ADV::ADVTapRule;
using ADV::ADVTimeKeeper;
using sample::Balloon;
using Kind = ADVItemRule::Kind;

class ADVRulesTest : public SampleGameFixture {
 protected:
  // takeTime is in minutes, so Dest(10) lasts 600 seconds. It starts at the current game time, and
  // tests move it on by advancing wallClock.
  std::shared_ptr<ADVData::Destination> Dest(int32_t minutes) {
    auto d = std::make_shared<ADVData::Destination>();
    d->advID = static_cast<MasterEnum::ADV>(1);
    d->takeTime = minutes;
    d->status = ADVData::DestStatus::Going;
    d->startTime = GameClock::Now();
    return d;
  }
};

TEST_F(ADVRulesTest, TapsAboveFifteenPerSecondAreRefusedUntilTheRateFalls) {
  ADV::TPSMeasure ring;
  ring.Initialize(3.f, 0.25f);
  EXPECT_EQ(ring.units().size(), 12u);
  // Twenty tries a second (every third frame) for two seconds, then one a second.
  int accepted = 0;
  int refusedWhileFast = 0;
  for (int frame = 0; frame < 120; ++frame) {
    ring.Update(1.f / 60.f);
    if (frame % 3 != 0) continue;
    // The rate is asked before the tap is recorded, and a refused tap stays out of the ring, so
    // refusals do not keep the rate up. An accepted tap may carry the rate just past the limit,
    // which the + 1 below allows for.
    if (ADVTapRule::IsRefused(false, false, ring.CalcTPS())) {
      ++refusedWhileFast;
      continue;
    }
    ring.Tap();
    ++accepted;
  }
  EXPECT_GT(refusedWhileFast, 0);
  EXPECT_LE(ring.CalcTPS(), ADVTapRule::TPSUpperLimit + 1.f);
  // No tap is made in these four seconds. They are longer than the ring's three, so the earlier
  // taps have dropped out by the end.
  for (int frame = 0; frame < 240; ++frame) ring.Update(1.f / 60.f);
  EXPECT_FALSE(ADVTapRule::IsRefused(false, false, ring.CalcTPS()));
  EXPECT_TRUE(ADVTapRule::IsRefused(true, false, 0.f));  // the advance
  EXPECT_TRUE(ADVTapRule::IsRefused(false, true, 0.f));  // over a UI element
  // A ring from scene data without an interval measures with the default one instead of dividing by zero.
  ring.Initialize(3.f, 0.f);
  EXPECT_EQ(ring.units().size(), 12u);
  ring.Update(0.2f);
  ring.Tap();
  // One tap in the 0.2 seconds passed so far is 5 a second. A ring not yet filled divides by the
  // time measured, not by its full 3 seconds, which would give 0.33.
  EXPECT_FLOAT_EQ(ring.CalcTPS(), 5.f);
}

TEST_F(ADVRulesTest, ATapTakesOneSecondPlusTheSkillAndTheBoosters) {
  const VarietyParam& p = VarietyParam::instance();
  auto d = Dest(10);
  EXPECT_FLOAT_EQ(ADVTapRule::TapShortingSec(), 1.f);  // no tap skill learnt
  EXPECT_FLOAT_EQ(ADVTapRule::TapSeconds(1.f, *d), 1.f);
  d->itemUseClickBooster1 = true;
  d->itemUseClickBooster2 = true;
  // Both boosters add to the seconds handed in; neither multiplies them nor replaces the other.
  EXPECT_FLOAT_EQ(ADVTapRule::TapSeconds(3.f, *d),
                  3.f + static_cast<float>(p.ADVClickBooster1Effect + p.ADVClickBooster2Effect));
  // The light wind on the 3rd, 6th, 10th, 20th and 30th tap since the rate was low.
  std::vector<int> blows;
  // The argument is the number of taps made before this one, so 2 stands for the third tap.
  for (int before = 0; before < 30; ++before)
    if (ADVTapRule::BlowsLightWind(before)) blows.push_back(before + 1);
  EXPECT_EQ(blows, (std::vector<int>{3, 6, 10, 20, 30}));
}

TEST_F(ADVRulesTest, TheAutoTapTapsOnlyWhileAFingerIsDown) {
  ADV::ADVAutoTap autoTap;
  int taps = 0;
  for (int frame = 0; frame < 600; ++frame) taps += autoTap.Step(1.f / 60.f, false, 4) ? 1 : 0;
  EXPECT_EQ(taps, 0);
  // Ten seconds at 4 taps a second make 40, with one to spare for rounding in the summed frame
  // times. The ten seconds without a finger saved up no taps, or the count would be well above
  // that.
  for (int frame = 0; frame < 600; ++frame) taps += autoTap.Step(1.f / 60.f, true, 4) ? 1 : 0;
  EXPECT_NEAR(taps, 40, 1);  // one every 0.25 s for ten seconds
  // A rate of 0 in the tuning counts as one a second.
  autoTap.Reset();
  taps = 0;
  for (int frame = 0; frame < 600; ++frame) taps += autoTap.Step(1.f / 60.f, true, 0) ? 1 : 0;
  EXPECT_NEAR(taps, 10, 1);
}

TEST_F(ADVRulesTest, TheDisplayedTimeFollowsTheRecordAndTheFastSpender) {
  auto d = Dest(10);
  ADVTimeKeeper keeper;
  wallClock->Advance(eng::sys::TimeSpan::FromSeconds(90.5));
  keeper.SyncToProperTime(*d);
  // 600 - 90.5 leaves 509.5 seconds, shown as 510: a started second counts as a whole one.
  EXPECT_FLOAT_EQ(keeper.remainSeconds(), 510.f);
  // One whole second shown per second of game time, three with the fast spender at effect 2.
  EXPECT_EQ(keeper.UpdateTime(0.6f, *d), 0);
  EXPECT_EQ(keeper.UpdateTime(0.6f, *d), 1);
  d->UseFastSpender();
  // The two calls above add up to 1.2, which leaves 0.2 over; with 0.9 that makes 1.1, so a whole
  // second is due although this step alone is shorter. Dropping the remainder between calls would
  // give 0 here.
  EXPECT_EQ(keeper.UpdateTime(0.9f, *d), VarietyParam::instance().ADVFastTimeSpendnerEffect + 1);
  // UpdateTime only reports the seconds due and leaves the remaining time alone: 510 - 2.5 = 507.5
  // is shown as 508, with nothing taken off for the seconds returned above. Time past the end
  // stops at 0.
  EXPECT_EQ(keeper.AddPastTime(2.5f), 508);
  EXPECT_EQ(keeper.AddPastTime(10000.f), 0);
  // Gauge fills: a damaged record without duration shows an empty gauge.
  EXPECT_FLOAT_EQ(ADVTimeKeeper::GaugeFill(300, 10), 0.5f);
  // Seconds are set against minutes: 300 of 10 * 60 fills half, and 900 is capped at 1.
  EXPECT_FLOAT_EQ(ADVTimeKeeper::GaugeFill(900, 10), 1.f);
  EXPECT_FLOAT_EQ(ADVTimeKeeper::GaugeFill(5, 0), 0.f);
  d->takeTime = 0;
  EXPECT_LE(ADVTimeKeeper::RecordRemainSeconds(*d), 0);
}

TEST_F(ADVRulesTest, TheAdvanceGoesToTheWorldMapAfterTheLastDestinationOnly) {
  ADVData adv;
  // Both destinations hold the same values, so the route has to follow from which object is passed
  // and where it stands in the list.
  adv.destinations = {Dest(10), Dest(10)};
  struct Case {
    std::shared_ptr<ADVData::Destination> dest;
    SceneName scene;
    bool acrossBlank;
  } cases[] = {{adv.destinations[0], SceneName::ADV, true},
               {adv.destinations[1], SceneName::World, false},
               {nullptr, SceneName::World, false}};
  for (const Case& c : cases) {
    const auto route = ADV::ADVAdvanceRoute::For(adv, c.dest);
    EXPECT_EQ(route.scene, c.scene);
    EXPECT_EQ(route.acrossBlank, c.acrossBlank);
  }
}

TEST_F(ADVRulesTest, FourBalloonsDueAtOnceShowTheLatestThreeAndMissTheFirst) {
  auto d = Dest(10);
  d->_balloons = {Balloon(0, 100), Balloon(0, 100, true), Balloon(0, 100), Balloon(0, 100)};
  std::vector<bool> appeared(4, false);
  // Places go to the latest balloon first, hence 3, 2, 1. Balloon 0 finds none left and is marked
  // skip. Only balloons shown are counted, the rare one separately, which gives 2 and 1.
  const auto out = ADVBalloonRule::CheckBalloon(*d, appeared, 0, 0);
  ASSERT_EQ(out.count, 3);
  EXPECT_EQ(out.index, (std::array<int32_t, 3>{3, 2, 1}));
  EXPECT_TRUE(d->_balloons[0]->skip);
  EXPECT_EQ(game->recordData->appearBalloonNum, 2);
  EXPECT_EQ(game->recordData->appearRareBalloonNum, 1);
  // The next run of the scene shows the waiting ones again without counting them again.
  std::vector<bool> nextRun(4, false);
  // Fresh flags stand for a new scene. That a balloon was already counted is therefore kept
  // outside these flags, and balloon 0 stays out through its skip mark.
  EXPECT_EQ(ADVBalloonRule::CheckBalloon(*d, nextRun, 0, 59).count, 3);
  EXPECT_EQ(game->recordData->appearBalloonNum, 2);
  // Not yet due: minute 2 at 119 seconds.
  d->_balloons.push_back(Balloon(2, 100));
  // The flags must grow with the record, since a balloon without a flag is not looked at. The
  // three shown above are flagged by now, so only the new one can come up, at 2 * 60 = 120
  // seconds.
  nextRun.push_back(false);
  EXPECT_EQ(ADVBalloonRule::CheckBalloon(*d, nextRun, 0, 119).count, 0);
  EXPECT_EQ(ADVBalloonRule::CheckBalloon(*d, nextRun, 0, 120).count, 1);
}

TEST_F(ADVRulesTest, ABalloonRecordLongerThanItsFlagsIsWalkedOnlyAsFarAsTheFlags) {
  auto d = Dest(10);
  d->_balloons = {Balloon(0, 100), Balloon(0, 100)};
  std::vector<bool> appeared(1, false);
  // Both balloons are due, but with a single flag the walk covers index 0 alone and does not read
  // past the end of appeared.
  const auto out = ADVBalloonRule::CheckBalloon(*d, appeared, 0, 0);
  EXPECT_EQ(out.count, 1);
  EXPECT_EQ(out.index[0], 0);
}

TEST_F(ADVRulesTest, SpawnPointsAreDrawnAmongTheFreeOnes) {
  std::vector<bool> spawned = {true, false, true};
  // The call marks the chosen point as taken in the caller's vector, so the second call finds the
  // list full. -1 means no free point, for an empty list too.
  EXPECT_EQ(ADVBalloonRule::ChooseSpawnIndex(spawned), 1);
  EXPECT_EQ(ADVBalloonRule::ChooseSpawnIndex(spawned), -1);
  std::vector<bool> none;
  EXPECT_EQ(ADVBalloonRule::ChooseSpawnIndex(none), -1);
}

TEST_F(ADVRulesTest, TheAdvancePaysEveryBalloonNeitherBurstNorMissed) {
  auto d = Dest(10);
  d->_balloons = {Balloon(1, 500, true), Balloon(2, 100),  Balloon(3, 100),
                  Balloon(4, 1000),      Balloon(5, 1000), Balloon(6, -50)};
  d->_balloons[3]->broken = true;
  d->_balloons[4]->skip = true;
  // 500 + 100 + 100 = 700: the burst and the skipped 1000 are left out, and the negative amount
  // counts as nothing instead of being subtracted. The clock has not moved, so balloons not yet
  // due are paid as well.
  EXPECT_EQ(ADVBalloonRule::PayoutSum(*d), 700);
}

TEST_F(ADVRulesTest, AnItemInUseOrNotHeldIsNotUsedAndBoostersStayWithTheirDestination) {
  auto first = Dest(10);
  auto second = Dest(10);
  inventory->AddItem(MasterEnum::Item::Item_0091, 2);
  inventory->AddItem(MasterEnum::Item::Item_0081, 1);
  EXPECT_TRUE(ADVItemRule::Use(Kind::FastSpendner, *first));
  // One more is held, yet the item is refused while it is in use, and a refusal costs nothing: 1
  // of 2 is left.
  EXPECT_FALSE(ADVItemRule::Use(Kind::FastSpendner, *first));
  EXPECT_EQ(inventory->GetItemNum(MasterEnum::Item::Item_0091), 1);
  EXPECT_FALSE(ADVItemRule::Use(Kind::ClickBooster2, *first));  // none held
  EXPECT_TRUE(ADVItemRule::Use(Kind::ClickBooster1, *first));
  EXPECT_TRUE(ADVItemRule::IsUsing(Kind::ClickBooster1, *first));
  EXPECT_FALSE(ADVItemRule::IsUsing(Kind::ClickBooster1, *second));
  const VarietyParam& p = VarietyParam::instance();
  // The lines have a fixed order, tap bonus first although the fast spender was used first. An
  // item not in use adds no line.
  EXPECT_EQ(ADVItemRule::ItemUseStatsText(*first), "Tap bonus +" + std::to_string(p.ADVClickBooster1Effect) +
                                                       " sec\nFast time +" +
                                                       std::to_string(p.ADVFastTimeSpendnerEffect) + "\n");
  EXPECT_EQ(ADVItemRule::ItemUseStatsText(*second), "");
}

TEST_F(ADVRulesTest, TheAutoTapRunsOnTheGameClockAcrossDestinations) {
  auto first = Dest(10);
  auto second = Dest(10);
  inventory->AddItem(MasterEnum::Item::Item_0131, 1);
  inventory->AddItem(MasterEnum::Item::Item_0132, 1);
  ASSERT_TRUE(ADVItemRule::Use(Kind::AutoTap1, *first));
  // The auto taps share one running time that does not belong to a destination. Starting the first
  // makes the second count as in use too, and blocks it although one is held.
  EXPECT_TRUE(ADVItemRule::IsUsing(Kind::AutoTap2, *second));
  EXPECT_FALSE(ADVItemRule::Use(Kind::AutoTap2, *second));
  wallClock->Advance(eng::sys::TimeSpan::FromSeconds(1));
  // After one second the rest is the duration less a second, so the minutes are one short and the
  // seconds read 59. A duration of 90 minutes would show 1:29:59.
  const int32_t minutes = VarietyParam::instance().ADVAutoTap1DurationMinutes - 1;
  EXPECT_EQ(ADVItemRule::AutoTapRemainText(), "Auto tap " + std::to_string(minutes / 60) + ":" +
                                                  (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) +
                                                  ":59");
  wallClock->Advance(eng::sys::TimeSpan::FromHours(5));
  EXPECT_FALSE(ADVItemRule::IsUsing(Kind::AutoTap1, *first));
  // Long past the end the text stays at zero instead of turning negative.
  EXPECT_EQ(ADVItemRule::AutoTapRemainText(), "Auto tap 0:00:00");
}

}  // namespace
