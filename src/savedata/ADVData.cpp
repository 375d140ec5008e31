/*
 * Moves an ordered chain of destinations through waiting, going and finished, and keeps its saved
 * record consistent. The state queries first run the clock update, which finishes expired
 * destinations in order and starts each follower at the moment its predecessor ran out. StartADV
 * installs the chain, Cancel freezes it in place, and FinishResult empties it. Whatever still
 * needs the destinations, such as ConsumeMaps, must therefore run before FinishResult. OnLoad
 * restores the order the other methods rely on: finished destinations first, then the one that
 * runs, then those that wait.
 */
#include "savedata/ADVData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "foundation/AppConst.h"
#include "masterdata/ADV.h"
#include "savedata/EventData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/IADVEndNotice.h"
#include "savedata/Inventory.h"

namespace {
using savefmt::F;
// No keys are given here, so the order of the members is what identifies the saved values;
// swapping two would load existing records into the wrong fields.
const savefmt::PositionalFormat kADVDataBalloonFormat{&ADVData::Balloon::rare, &ADVData::Balloon::prize,
                                                      &ADVData::Balloon::time, &ADVData::Balloon::broken,
                                                      &ADVData::Balloon::skip, &ADVData::Balloon::seenByPlayer};
// The strings are the saved keys, odd spellings included. A member can be renamed freely, but a
// changed key no longer matches the records already written.
const savefmt::KeyedFormat kADVDataDestinationFormat{
    F("status", &ADVData::Destination::status),
    F("advID", &ADVData::Destination::advID),
    F("mapUID", &ADVData::Destination::mapUID),
    F("mapDataCopy", &ADVData::Destination::mapDataCopy),
    F("takeTime", &ADVData::Destination::takeTime),
    F("startTime", &ADVData::Destination::startTime),
    F("extraElapsedSec", &ADVData::Destination::extraElapsedSec),
    F("result", &ADVData::Destination::result),
    F("mapDiscountApplied", &ADVData::Destination::mapDiscountApplied),
    F("itemUseClickBooster1", &ADVData::Destination::itemUseClickBooster1),
    F("itemUseClickBooster2", &ADVData::Destination::itemUseClickBooster2),
    F("itemUseFastSpendner", &ADVData::Destination::itemUseFastSpendner),
    F("fastSpendnerUseTime", &ADVData::Destination::fastSpendnerUseTime),
    F("fastSpendnerUsedRemainSeconds", &ADVData::Destination::fastSpendnerUsedRemainSeconds),
    F("extraElapsedSecBeforeFastSpender", &ADVData::Destination::extraElapsedSecBeforeFastSpender),
    F("_balloons", &ADVData::Destination::_balloons)};
const savefmt::KeyedFormat kADVDataFormat{F("goingOn", &ADVData::goingOn),
                                          F("destinations", &ADVData::destinations),
                                          F("cancel", &ADVData::cancel),
                                          F("cancelDate", &ADVData::cancelDate),
                                          F("clearCountForPresent", &ADVData::clearCountForPresent),
                                          F("lastUpdateClockTicks", &ADVData::lastUpdateClockTicks)};
}  // namespace

SAVE_RECORD_FORMAT(ADVData::Balloon, kADVDataBalloonFormat)
SAVE_RECORD_FORMAT(ADVData::Destination, kADVDataDestinationFormat)
SAVE_RECORD_FORMAT(ADVData, kADVDataFormat)

namespace {

using eng::sys::DateTime;

// Null while no notice service is registered, so callers test the pointer and go on without a
// notice.
IADVEndNotice* Notice() {
  return IADVEndNotice::slot().current();
}

// A NaN in the elapsed seconds would make every comparison with the travel time false, and the
// destination would never expire.
float Finite(float value) {
  return std::isfinite(value) ? value : 0.0f;
}

// A destination that names neither a course nor a map cannot be travelled. A course without a row
// stays: everything that reads the row takes a missing one as no name, no cave and no rare location.
bool IsTravellable(const ADVData::Destination& d) {
  if (d.advID == MasterEnum::ADV::None) return d.mapUID.has_value();
  if (MasterData::ADV::Select(d.advID) == nullptr)
    eng::Log::Warning("ADVData.OnLoad: no course row for " + std::to_string(static_cast<int32_t>(d.advID)));
  return true;
}

// Must run before the destination's clock is read. A status of 7 becomes Finish and -1 becomes
// WaitStart, so later code meets just the three known values.
void RepairDestination(ADVData::Destination& d) {
  const int32_t status = static_cast<int32_t>(d.status);
  if (status < 0 || status > static_cast<int32_t>(ADVData::DestStatus::Finish)) {
    eng::Log::Warning("ADVData.OnLoad: status " + std::to_string(status) + " held to the range");
    d.status = status < 0 ? ADVData::DestStatus::WaitStart : ADVData::DestStatus::Finish;
  }
  // The travel time is in minutes; a negative one would put the finish before the start. With 0
  // the destination is expired at once.
  if (d.takeTime < 0) {
    eng::Log::Warning("ADVData.OnLoad: takeTime " + std::to_string(d.takeTime) + " held to 0");
    d.takeTime = 0;
  }
  d.extraElapsedSec = Finite(d.extraElapsedSec);
  d.fastSpendnerUsedRemainSeconds = Finite(d.fastSpendnerUsedRemainSeconds);
  d.extraElapsedSecBeforeFastSpender = Finite(d.extraElapsedSecBeforeFastSpender);
  std::erase(d._balloons, nullptr);
}

}  // namespace

// The first destination must arrive already Going and with its start time set, since nothing here
// does that; a waiting one has 0 elapsed seconds and does not run. A list that is empty once nulls
// are removed leaves the present adventure untouched.
void ADVData::StartADV(std::vector<std::shared_ptr<Destination>> dests) {
  std::erase(dests, nullptr);
  if (dests.empty()) {
    eng::Log::Error("ADVData.StartADV: no destination");
    return;
  }
  goingOn = true;
  destinations = std::move(dests);
  UpdateNotification();
}

void ADVData::UpdateNotification() {
  if (IADVEndNotice* notice = Notice()) notice->ScheduleADV(CalculateTotalRemainTime());
}

// Adds up real seconds, fast spender included. A waiting destination counts in full because its
// elapsed time is 0: one of 30 minutes with 600 seconds gone and a waiting one of 10 minutes give
// 1200 + 600 = 1800.
int32_t ADVData::CalculateTotalRemainTime() const {
  int64_t total = 0;
  for (const auto& d : destinations) {
    if (d && d->status != DestStatus::Finish) total += static_cast<int64_t>(d->CalcRemainSeconds(true));
  }
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// The destinations stay in the list, but both clock methods return early from now on, so their
// statuses keep the state of this moment until FinishResult.
void ADVData::Cancel() {
  cancel = true;
  cancelDate = GameClock::Now();
  if (IADVEndNotice* notice = Notice()) notice->UnscheduleADV();
  const auto game = GameData::current();
  if (!game || !game->eventData) return;
  for (const auto& d : destinations) {
    const MasterData::ADV* row = d ? MasterData::ADV::Select(d->advID) : nullptr;
    // The status is not looked at, so a destination that was still waiting uses up its rare
    // location too.
    if (row != nullptr && AppConst::IsRareADV(row->location()))
      game->eventData->ConsumeRareDestination(row->location());
  }
}

void ADVData::FinishResult() {
  destinations.clear();
  goingOn = false;
  cancel = false;
  cancelDate = DateTime();
}

void ADVData::UpdateDestinationsClock() {
  if (destinations.empty() || cancel) return;
  // At most once per millisecond of UTC; a UTC clock set back holds the destinations until it passes.
  const int64_t utcMilliseconds = DateTime::UtcNow().Ticks() / eng::sys::TimeSpan::TicksPerMillisecond;
  if (lastUpdateClockTicks >= utcMilliseconds) return;
  // Holds milliseconds in spite of its name. It is saved with the record, so the hold also applies
  // across a restart.
  lastUpdateClockTicks = utcMilliseconds;
  FinishExpiredDestinations();
}

// One call can finish several destinations. Take 30 and 20 minutes, started at 10:00 and first
// looked at by 11:00: the first finishes, the second gets the start time 10:30, and the next turn
// of the loop finds it expired since 10:50.
void ADVData::FinishExpiredDestinations() {
  if (cancel) return;
  for (size_t i = 0; i < destinations.size(); ++i) {
    if (!destinations[i]) continue;
    Destination& d = *destinations[i];
    if (d.status == DestStatus::Finish) continue;
    // Those behind an unfinished destination have not started, so the walk ends here.
    if (!d.IsTimeExpired()) break;
    d.status = DestStatus::Finish;
    if (i + 1 < destinations.size() && destinations[i + 1]) {
      // The next one starts when this one ran out, not at the moment of the update.
      Destination& next = *destinations[i + 1];
      next.status = DestStatus::Going;
      next.startTime = d.CalcFinishedDateTime();
    }
  }
}

// Looking at the last destination is enough: while earlier ones travel it still waits, and its
// elapsed time of 0 counts as going.
bool ADVData::IsGoingDestination() {
  if (cancel) return false;
  UpdateDestinationsClock();
  if (!goingOn) return false;
  const auto last = GetLastDest();
  return last && last->CalcElapsedSeconds() < static_cast<float>(last->takeTime) * 60;
}

// A cancelled adventure counts as finished whatever its clocks say, so this test comes before the
// one of goingOn.
bool ADVData::IsGoingAndFinished() {
  if (cancel) return true;
  UpdateDestinationsClock();
  if (!goingOn) return false;
  const auto last = GetLastDest();
  return last && last->CalcElapsedSeconds() >= static_cast<float>(last->takeTime) * 60;
}

// Goes by elapsed time instead of status, so it is right even when the clock update was held back.
// Once all time is up it gives the last destination, and null for an empty list.
std::shared_ptr<ADVData::Destination> ADVData::GetCurrentDest() {
  if (destinations.empty()) return nullptr;
  UpdateDestinationsClock();
  for (const auto& d : destinations) {
    if (d && d->CalcElapsedSeconds() < static_cast<float>(d->takeTime) * 60) return d;
  }
  return destinations.back();
}

std::shared_ptr<ADVData::Destination> ADVData::GetLastDest() const {
  return destinations.empty() ? nullptr : destinations.back();
}

// Compares identity, not content: an equal copy of the last destination gives false.
bool ADVData::IsLastDestination(const std::shared_ptr<Destination>& dest) const {
  return dest && dest == GetLastDest();
}

// Counts the leading run only, so the result is also the index of the first unfinished
// destination: Finish, Finish, Going gives 2.
int32_t ADVData::GetFinishedDestinationNum() const {
  int32_t num = 0;
  for (const auto& d : destinations) {
    if (!d || d->status != DestStatus::Finish) break;
    ++num;
  }
  return num;
}

// Nothing records that a map was used, so a second call for the same destinations takes another
// use. The inventory's entry is changed, not the destination's own copy.
void ADVData::ConsumeMaps() const {
  const auto game = GameData::current();
  if (!game || !game->inventory) return;
  for (const auto& d : destinations) {
    if (!d || d->status != DestStatus::Finish || !d->mapUID) continue;
    const auto map = game->inventory->FindMapData(*d->mapUID);
    if (!map) continue;
    // A count already at 0 stays there instead of going negative, and the map is then removed like
    // one that drops from 1 to 0.
    map->usableCount = static_cast<int16_t>(std::max(0, map->usableCount - 1));
    if (map->usableCount == 0) game->inventory->RemoveMapData(*d->mapUID);
  }
}

void ADVData::OnLoad(const Inventory& inventory) {
  // Runs first because the loop below dereferences every entry without a null test.
  std::erase_if(destinations, [](const std::shared_ptr<Destination>& d) {
    if (d && IsTravellable(*d)) return false;
    eng::Log::Warning("ADVData.OnLoad: dropped a destination with no course or map: " +
                      (d ? d->ToString() : std::string("null")));
    return true;
  });
  if (lastUpdateClockTicks < 0) lastUpdateClockTicks = 0;
  bool started = false;
  for (size_t i = 0; i < destinations.size(); ++i) {
    Destination& d = *destinations[i];
    RepairDestination(d);
    d.OnLoad(inventory);
    // Finished entries are accepted only at the front. Finish, Going, Finish therefore becomes
    // Finish, Going, WaitStart.
    if (d.status == DestStatus::Finish && !started) continue;
    // Destinations finish in order: only the first unfinished one runs, the ones after it wait.
    if (started) {
      if (d.status != DestStatus::WaitStart) {
        eng::Log::Warning("ADVData.OnLoad: destination " + std::to_string(i) + " waits behind an unfinished one");
        d.status = DestStatus::WaitStart;
      }
    } else if (d.status == DestStatus::WaitStart && goingOn) {
      eng::Log::Warning("ADVData.OnLoad: destination " + std::to_string(i) + " had not started");
      d.status = DestStatus::Going;
      // The predecessor is finished and already repaired at this point, so its finish time can be
      // used; the first destination has none and starts now.
      d.startTime = i == 0 ? GameClock::Now() : destinations[i - 1]->CalcFinishedDateTime();
    }
    // A result belongs to a finished destination; one left here would stand in for the draw made
    // later.
    if (d.status != DestStatus::Finish) d.result.reset();
    started = true;
  }
  // With goingOn set and no destination left, the adventure would read as neither going nor
  // finished.
  if (goingOn && destinations.empty()) {
    eng::Log::Warning("ADVData.OnLoad: an adventure under way without destinations ends");
    FinishResult();
  }
}
