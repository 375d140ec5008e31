// The adventure record's real-time clock on the injected local and UTC clocks: chained finish times,
// clocks set back and forward, cancel, the fast spender, the balloon draw, the end notice, the open
// states and the repair of a damaged record.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "adventure/NotificationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/LTX.h"
#include "foundation/VarietyParam.h"
#include "savedata/ADVData.h"
#include "savedata/SampleGameFixture.h"
#include "services/LocalNotification.h"

namespace {

using eng::sys::DateTime;
using eng::sys::DateTimeKind;
using eng::sys::TimeSpan;
using eng::sys::TimeZone;
using Status = ADVData::DestStatus;

constexpr auto kCourse = static_cast<MasterEnum::ADV>(1);
constexpr auto kRareCourse = static_cast<MasterEnum::ADV>(19);  // of the rare location 7

// Time stands still in these tests unless Advance or Zone moves it, so elapsed seconds can be
// compared with exact numbers.
class ADVDataTest : public SampleGameFixture {
 protected:
  void SetUp() override {
    SampleGameFixture::SetUp();
    adv = game->advData;
    start = GameClock::Now();
  }

  // Travel-order destinations of that many minutes each; the first one starts now.
  std::vector<std::shared_ptr<ADVData::Destination>> Plan(std::initializer_list<int32_t> minutes,
                                                          MasterEnum::ADV course = kCourse) {
    // Needs at least one duration, because the first element is used without a check. Only that
    // one gets a status and a start time; the others receive theirs when the one before them ends.
    std::vector<std::shared_ptr<ADVData::Destination>> dests;
    for (int32_t m : minutes) {
      auto d = std::make_shared<ADVData::Destination>();
      d->advID = course;
      d->takeTime = m;
      dests.push_back(d);
    }
    dests.front()->status = Status::Going;
    dests.front()->startTime = GameClock::Now();
    return dests;
  }
  // Moves UTC and local time together, while Zone shifts local time alone. The tests combine the
  // two to set one clock against the other.
  void Advance(TimeSpan t) { wallClock->Advance(t); }
  static void Zone(int hours) { TimeZone::slot().Install(TimeZone::Fixed(TimeSpan::FromHours(hours))); }
  ADVData::Destination& Dest(size_t i) { return *adv->destinations[i]; }

  std::shared_ptr<ADVData> adv;
  DateTime start;
};

TEST_F(ADVDataTest, DestinationsLeftClosedFinishInOrderAtTheirComputedTimes) {
  struct Case {
    float firstTaps;
    double secondStartsAfterMinutes;
    double thirdElapsedSeconds;
  };
  // Without taps the trips end after 10 and 20 minutes, so at 25 minutes the third has run 5
  // minutes, or 300 seconds. With 90 seconds of taps the first ends at 8.5 and the second at 18.5,
  // which leaves 6.5 minutes, or 390 seconds.
  for (const Case c : {Case{0, 10, 300}, Case{90, 8.5, 390}}) {
    SCOPED_TRACE(c.firstTaps);
    // Clears the adventure of the previous case, so the second one starts from an empty record.
    adv->FinishResult();
    auto dests = Plan({10, 10, 10});
    dests[0]->extraElapsedSec = c.firstTaps;
    const DateTime begin = dests[0]->startTime;
    adv->StartADV(dests);
    Advance(TimeSpan::FromMinutes(25));
    // This call is what moves the destinations on, so it has to come before the start times are
    // read. Each start is the computed end of the trip before it and not the moment of the call,
    // so time spent away isn't lost.
    EXPECT_EQ(adv->GetCurrentDest(), adv->destinations[2]);
    EXPECT_EQ(adv->GetFinishedDestinationNum(), 2);
    EXPECT_EQ(Dest(1).startTime, begin.AddMinutes(c.secondStartsAfterMinutes));
    EXPECT_EQ(Dest(2).startTime, Dest(1).startTime.AddMinutes(10));
    EXPECT_EQ(Dest(2).status, Status::Going);
    EXPECT_NEAR(Dest(2).CalcElapsedSeconds(), c.thirdElapsedSeconds, 0.01);
    EXPECT_TRUE(adv->IsGoingDestination());
    EXPECT_FALSE(adv->IsGoingAndFinished());
    Advance(TimeSpan::FromMinutes(10));
    EXPECT_TRUE(adv->IsGoingAndFinished());
    EXPECT_FALSE(adv->IsGoingDestination());
  }
}

TEST_F(ADVDataTest, TheLocalClockSetBackHoldsTimeAndSetForwardJumps) {
  adv->StartADV(Plan({120, 10}));
  Advance(TimeSpan::FromMinutes(2));
  EXPECT_NEAR(Dest(0).CalcElapsedSeconds(), 120, 0.01);

  Zone(8);  // the local clock an hour back
  // Local time now stands 28 minutes before the start, behind the last time the game clock gave,
  // so the elapsed time holds at 120 seconds instead of shrinking.
  Advance(TimeSpan::FromMinutes(30));
  EXPECT_NEAR(Dest(0).CalcElapsedSeconds(), 120, 0.01);
  Advance(TimeSpan::FromMinutes(31));  // local time passes the last game-clock time by a minute
  EXPECT_NEAR(Dest(0).CalcElapsedSeconds(), 180, 0.01);

  // Two hours of zone change count as travel time: 180 + 7200 = 7380 seconds, more than the 120
  // minutes of the first trip.
  Zone(10);  // two hours forward from there
  EXPECT_NEAR(Dest(0).CalcElapsedSeconds(), 180 + 7200, 0.01);
  // Reading the elapsed time changes no status. The trip is over by the clock but stays Going
  // until GetCurrentDest is called.
  EXPECT_EQ(Dest(0).status, Status::Going);
  adv->GetCurrentDest();
  EXPECT_EQ(Dest(0).status, Status::Finish);
  EXPECT_EQ(Dest(1).status, Status::Going);
}

TEST_F(ADVDataTest, UtcSetBackBelowTheLastUpdateHoldsTheDestinationsUntilItPasses) {
  adv->StartADV(Plan({10, 600}));
  Advance(TimeSpan::FromMinutes(5));
  // Notes the UTC time of this update at 5 minutes, which is the mark the guard below compares
  // with.
  adv->GetCurrentDest();
  // UTC an hour back while local time runs 65 minutes on: the game clock grows, the guard holds.
  Advance(-TimeSpan::FromMinutes(60));
  // The usual offset is nine hours, so this adds two: local time reads 5 - 60 + 120 = 65 minutes
  // after the start, while UTC reads 55 minutes before it.
  Zone(11);
  EXPECT_GT(Dest(0).CalcElapsedSeconds(), 600);
  adv->GetCurrentDest();
  adv->IsGoingDestination();
  EXPECT_EQ(Dest(0).status, Status::Going);
  EXPECT_EQ(Dest(1).status, Status::WaitStart);

  // UTC is now 6 minutes after the start and so past the mark at 5. The held trip is finished and
  // the next one starts.
  Advance(TimeSpan::FromMinutes(61));
  adv->GetCurrentDest();
  EXPECT_EQ(Dest(0).status, Status::Finish);
  EXPECT_EQ(Dest(1).status, Status::Going);
}

TEST_F(ADVDataTest, CancelInTheSecondOfThreeEndsTheClockAndClosesARareLocation) {
  auto notices = eng::GameObject::Create("Notification")->AddComponent<NotificationSystem>();
  // Adding the component also registers it as the receiver of end notices. Without that, StartADV
  // would have nobody to schedule through.
  ASSERT_EQ(IADVEndNotice::slot().current(), notices);
  // Opening a course of the rare location opens the location with it; the cancel further down has
  // to close both.
  game->advOpenData->OpenNew(kRareCourse);
  ASSERT_TRUE(game->advOpenData->IsOpened(MasterEnum::ADVLocation::Rare1));
  adv->StartADV(Plan({10, 10, 10}, kRareCourse));
  EXPECT_EQ(LocalNotification::instance().scheduled().size(), 1u);

  // At 15 minutes the first trip is over and the second is halfway, so one finished destination is
  // the right count after the cancel.
  Advance(TimeSpan::FromMinutes(15));
  adv->GetCurrentDest();  // the adventure scene reads the clock every frame
  adv->Cancel();
  EXPECT_EQ(adv->cancelDate, GameClock::Now());
  EXPECT_EQ(adv->GetFinishedDestinationNum(), 1);
  // A cancelled adventure counts as finished, although two destinations were never completed. Its
  // result can be collected at once.
  EXPECT_TRUE(adv->IsGoingAndFinished());
  EXPECT_FALSE(adv->IsGoingDestination());
  EXPECT_TRUE(LocalNotification::instance().scheduled().empty());
  EXPECT_FALSE(game->advOpenData->IsOpened(MasterEnum::ADVLocation::Rare1));
  EXPECT_FALSE(game->advOpenData->IsOpened(kRareCourse));
  // Forty-five minutes would have been enough for all three trips, so a count still at 1 shows
  // that the cancel stopped the clock.
  Advance(TimeSpan::FromMinutes(30));
  EXPECT_EQ(adv->GetFinishedDestinationNum(), 1);  // no longer moves on

  // Resets the whole record, cancel flag and date included, so that the next adventure doesn't
  // begin as a cancelled one.
  adv->FinishResult();
  EXPECT_FALSE(adv->goingOn);
  EXPECT_FALSE(adv->cancel);
  EXPECT_TRUE(adv->destinations.empty());
  EXPECT_EQ(adv->cancelDate, DateTime());
}

TEST_F(ADVDataTest, TheFastSpenderRunsTheRestAtTheFasterRate) {
  // The numbers below depend on this value: an effect of 2 comes on top of the normal rate, so the
  // rest runs three times as fast.
  ASSERT_EQ(VarietyParam::instance().ADVFastTimeSpendnerEffect, 2);
  adv->StartADV(Plan({10, 10}));
  Advance(TimeSpan::FromSeconds(500));
  Dest(0).UseFastSpender();
  // The seconds left at the moment of use are stored, 600 - 500 = 100, because only they run
  // faster. The 500 already travelled stay as they were.
  EXPECT_EQ(Dest(0).fastSpendnerUsedRemainSeconds, 100);
  // With true the faster rate is included, 100 / 3 or about 33.3 real seconds; with false the
  // plain 100 travel seconds are given.
  EXPECT_NEAR(Dest(0).CalcRemainSeconds(true), 100.0 / 3, 0.01);
  EXPECT_NEAR(Dest(0).CalcRemainSeconds(false), 100, 0.01);
  EXPECT_NEAR((Dest(0).CalcFinishedDateTime() - GameClock::Now()).TotalSeconds(), 100.0 / 3, 0.01);
  // The waiting destination counts its full duration.
  EXPECT_EQ(adv->CalculateTotalRemainTime(), 33 + 600);
  Advance(TimeSpan::FromSeconds(34));
  adv->GetCurrentDest();
  EXPECT_EQ(Dest(0).status, Status::Finish);
  // The next trip starts at the computed end after 533.3 seconds and not at the 534 seconds when
  // the status was updated.
  EXPECT_EQ(Dest(1).startTime, Dest(0).CalcFinishedDateTime());
}

TEST_F(ADVDataTest, AFinishTimeBeforeTheStartIsLoggedAndClamped) {
  adv->StartADV(Plan({10}));
  Dest(0).itemUseFastSpendner = true;
  Dest(0).fastSpendnerUseTime = Dest(0).startTime;
  // Far more extra time than the 600 seconds of the trip would put its end before its start. The
  // result is held at the start, so no caller sees a negative duration.
  Dest(0).extraElapsedSec = 5000;
  eng::LogCapture log;
  EXPECT_EQ(Dest(0).CalcFinishedDateTime(), Dest(0).startTime);
  EXPECT_TRUE(log.Contains("predictEndTime is under startTime."));
  // A duration beyond the date range finishes at the range's end instead of wrapping.
  Dest(0).itemUseFastSpendner = false;
  Dest(0).extraElapsedSec = 0;
  Dest(0).takeTime = std::numeric_limits<int32_t>::max();
  EXPECT_GT(Dest(0).CalcFinishedDateTime(), Dest(0).startTime);
  EXPECT_TRUE(log.Contains("predictEndTime is over Now."));
}

TEST_F(ADVDataTest, TheBalloonDraw) {
  struct Case {
    int32_t takeTime, minNum, maxNum, rareRate;
    size_t expectedNum;  // SIZE_MAX: from minNum to maxNum
  };
  const Case cases[] = {
      {5, 3, 3, 50, 0}, {6, 4, 4, 50, 4}, {30, 7, 7, 0, 7}, {30, 7, 7, 100, 7}, {60, 2, 5, 50, SIZE_MAX}};
  // A fixed seed makes the draw the same in every run. The checks hold for whatever numbers are
  // drawn, so they don't depend on the seed.
  eng::Random::InitState(1234);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takeTime);
    ADVData::Destination d;
    // A trip of 5 gets no balloons even though three are asked for. At 6 all four must appear at
    // time 0, because the latest time allowed is the duration less 6.
    d.InitializeBalloon(c.takeTime, c.minNum, c.maxNum, c.rareRate, 900, 100);
    if (c.expectedNum != SIZE_MAX) {
      EXPECT_EQ(d._balloons.size(), c.expectedNum);
    } else {
      EXPECT_GE(d._balloons.size(), 2u);
      EXPECT_LE(d._balloons.size(), 5u);
    }
    for (size_t i = 0; i < d._balloons.size(); ++i) {
      const auto& b = *d._balloons[i];
      EXPECT_GE(b.time, 0);
      EXPECT_LE(b.time, c.takeTime - 6);
      // The balloons have to be in order of time, though they may share the same one.
      if (i > 0) {
        EXPECT_LE(d._balloons[i - 1]->time, b.time);
      }
      // Only the rates 0 and 100 leave nothing to chance, so rarity is checked for those two. The
      // prize must fit the rarity at every rate.
      if (c.rareRate == 0 || c.rareRate == 100) {
        EXPECT_EQ(b.rare, c.rareRate == 100);
      }
      EXPECT_EQ(b.prize, b.rare ? 900 : 100);
    }
  }
}

TEST_F(ADVDataTest, TheEndNoticeIsScheduledForTheRemainingRealTime) {
  eng::GameObject::Create("Notification")->AddComponent<NotificationSystem>();
  const auto& notices = LocalNotification::instance();
  // The notice covers the whole adventure and not just the current trip: 10 + 20 = 30 minutes
  // after the start.
  adv->StartADV(Plan({10, 20}));
  ASSERT_EQ(notices.scheduled().size(), 1u);
  EXPECT_EQ(notices.scheduled()[0].id, NotificationSystem::ADVNotificationID);
  EXPECT_EQ(notices.scheduled()[0].title, LTX::LocalNotification_Title());
  EXPECT_EQ(notices.scheduled()[0].deliveryTime, start.AddMinutes(30));
  // Scheduling again replaces the pending notice; 0 seconds cancels it.
  Advance(TimeSpan::FromMinutes(4));
  // Four minutes have passed and 26 remain, so the new notice falls on the same moment as the old
  // one. Using the full duration again would put it four minutes late.
  adv->UpdateNotification();
  ASSERT_EQ(notices.scheduled().size(), 1u);
  EXPECT_EQ(notices.scheduled()[0].deliveryTime, start.AddMinutes(30));
  NotificationSystem::instance()->ScheduleADV(0);
  EXPECT_TRUE(notices.scheduled().empty());
}

TEST_F(ADVDataTest, FinishedMapsAreUsedOnceAndTheOthersStay) {
  // The three maps are made alike, so only their UIDs tell them apart. A mix-up between them would
  // show in the checks below.
  auto finished = MapData::CreateByADV(MasterEnum::MapCategory::Cave, MapLevel::Bronze, {1});
  auto shared = MapData::CreateByADV(MasterEnum::MapCategory::Cave, MapLevel::Bronze, {1});
  auto unfinished = MapData::CreateByADV(MasterEnum::MapCategory::Cave, MapLevel::Bronze, {1});
  shared->usableCount = 2;
  for (const auto& m : {finished, shared, unfinished}) inventory->AddMap(m);
  auto dests = Plan({10, 10, 10, 10});
  const std::shared_ptr<MapData> maps[] = {finished, shared, unfinished, nullptr};
  for (size_t i = 0; i < 3; ++i) {
    // A destination leads either to a course or to a map, so the course is cleared before the
    // map's UID is set.
    dests[i]->advID = MasterEnum::ADV::None;
    dests[i]->mapUID = maps[i]->UID;
  }
  // Names a map that the inventory doesn't hold. ConsumeMaps and OnLoad both have to cope with
  // that.
  dests[3]->mapUID = "GONE00";
  dests[3]->advID = MasterEnum::ADV::None;
  adv->StartADV(dests);
  Advance(TimeSpan::FromMinutes(25));
  // Only destinations marked as finished use up their map. The first map had its last use and
  // leaves the inventory, the shared one goes from 2 to 1, and the unfinished one isn't touched.
  dests[0]->status = dests[1]->status = ADVData::DestStatus::Finish;
  adv->ConsumeMaps();
  EXPECT_EQ(inventory->FindMapData(*finished->UID), nullptr);
  EXPECT_EQ(shared->usableCount, 1);
  EXPECT_EQ(inventory->FindMapData(*unfinished->UID), unfinished);

  // A load takes a copy of a held map the record lacks; a map no longer held stays without one.
  adv->OnLoad(*inventory);
  EXPECT_NE(Dest(1).mapDataCopy, nullptr);
  EXPECT_EQ(Dest(1).mapDataCopy->UID, shared->UID);
  // This map was used up above, so there is nothing left to copy from.
  EXPECT_EQ(Dest(0).mapDataCopy, nullptr);
  EXPECT_TRUE(Dest(1).IsCave());
  EXPECT_EQ(Dest(1).GetADVName(), Dest(1).mapDataCopy->MakeName());
}

// A damaged record is mended entry by entry rather than thrown away, so the player keeps the
// adventure. The order of states must come out as finished ones first, then a single running one,
// then waiting ones.
TEST_F(ADVDataTest, ADamagedSavedAdventureIsRepairedAndKept) {
  auto dests = Plan({10, 10, 10, 10, 10});
  dests[0]->status = Status::Finish;
  dests[1]->status = static_cast<Status>(7);  // beyond Finish
  dests[2]->status = Status::WaitStart;       // never started although the ones before finished
  dests[2]->takeTime = -5;
  dests[2]->extraElapsedSec = std::numeric_limits<float>::quiet_NaN();
  dests[3]->status = Status::Going;  // behind an unfinished one
  dests[3]->result = std::make_shared<ADVResult>();
  dests[4]->advID = MasterEnum::ADV::None;  // neither a course nor a map
  adv->goingOn = true;
  // The null entry and the last one, which has no goal, are dropped on load. Four remain, so the
  // Dest indexes below match those of dests.
  adv->destinations = {dests[0], nullptr, dests[1], dests[2], dests[3], dests[4]};
  adv->lastUpdateClockTicks = -1;
  eng::LogCapture log;
  adv->OnLoad(*inventory);
  ASSERT_EQ(adv->destinations.size(), 4u);
  EXPECT_EQ(Dest(0).status, Status::Finish);
  EXPECT_EQ(Dest(1).status, Status::Finish);
  EXPECT_EQ(Dest(2).status, Status::Going);  // the first unfinished one runs
  // The restarted trip follows on from the computed end of the one before it, as it would have in
  // an undamaged record.
  EXPECT_EQ(Dest(2).startTime, Dest(1).CalcFinishedDateTime());
  EXPECT_EQ(Dest(2).takeTime, 0);
  EXPECT_EQ(Dest(2).extraElapsedSec, 0);
  EXPECT_EQ(Dest(3).status, Status::WaitStart);
  // A result makes no sense for a trip that hasn't started, so it is removed together with the
  // wrong status.
  EXPECT_EQ(Dest(3).result, nullptr);
  EXPECT_EQ(adv->lastUpdateClockTicks, 0);
  EXPECT_GE(log.Count(eng::LogLevel::Warning), 5);
  EXPECT_TRUE(adv->goingOn);
  // The third trip now takes no time and the fourth ten minutes, so eleven minutes are enough to
  // end the adventure.
  Advance(TimeSpan::FromMinutes(11));
  EXPECT_TRUE(adv->IsGoingAndFinished());

  // Nothing left to travel: the adventure ends.
  adv->destinations = {nullptr};
  adv->OnLoad(*inventory);
  EXPECT_FALSE(adv->goingOn);
}

TEST_F(ADVDataTest, OpenStates) {
  ADVOpenData& open = *game->advOpenData;
  // A new game opens the courses of destination-skill level 1 and their locations.
  EXPECT_EQ(open.statusOfADVs.at(kCourse), ADVOpenData::Status::Open);
  EXPECT_EQ(open.statusOfLocations.at(static_cast<MasterEnum::ADVLocation>(1)), ADVOpenData::Status::Open);
  const auto level2 = static_cast<MasterEnum::ADV>(2);
  EXPECT_EQ(open.statusOfADVs.at(level2), ADVOpenData::Status::Unopen);
  EXPECT_EQ(open.statusOfLocations.at(static_cast<MasterEnum::ADVLocation>(8)), ADVOpenData::Status::Unopen);

  // OpenNew returns true only when it opens something. A course that is open already and an
  // unknown id both give false, so a caller can use the result to decide whether there is news to
  // show.
  EXPECT_FALSE(open.OpenNew(kCourse));
  EXPECT_TRUE(open.OpenNew(level2));  // of an open location
  EXPECT_EQ(open.statusOfADVs.at(level2), ADVOpenData::Status::OpenEffect);
  // The location was open before, but it gets a mark so that the player can find the new course
  // inside it.
  EXPECT_EQ(open.statusOfLocations.at(static_cast<MasterEnum::ADVLocation>(1)), ADVOpenData::Status::NewMark);
  EXPECT_FALSE(open.OpenNew(level2));
  EXPECT_FALSE(open.OpenNew(static_cast<MasterEnum::ADV>(999)));  // no such course

  // Resetting with 1 leaves the newly opened course alone and resetting with 2 closes it. The
  // course that is open from the beginning survives both.
  open.Reset(1);
  EXPECT_TRUE(open.IsOpened(level2));
  open.Reset(2);
  EXPECT_FALSE(open.IsOpened(level2));
  EXPECT_TRUE(open.IsOpened(kCourse));

  // Closing a location closes its courses as well, even those that a new game starts with.
  open.Unopen(static_cast<MasterEnum::ADVLocation>(1));
  EXPECT_FALSE(open.IsOpened(kCourse));
  EXPECT_FALSE(open.IsOpened(static_cast<MasterEnum::ADVLocation>(1)));
  // An id without an entry reads unopened.
  open.statusOfADVs.erase(kCourse);
  EXPECT_FALSE(open.IsOpened(kCourse));
  // Opening works without an entry too, so a record that lacks a course can still gain it.
  EXPECT_TRUE(open.OpenNew(kCourse));
}

}  // namespace
