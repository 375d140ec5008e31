/*
 * Tracks when the treasure box was last opened and whether a map discount is available. OpenBox
 * restarts the wait and may grant the discount, and ConsumeMapDiscount spends it and stamps the
 * day, which keeps OpenBox from granting another until a later calendar day. Times come from
 * GameClock and are kept as ticks.
 */
#include "savedata/TimeTreasureBoxData.h"

#include <algorithm>
#include <limits>

#include "foundation/VarietyParam.h"
#include "savedata/GameClock.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kTimeTreasureBoxDataFormat{
    F("__lastOpenTick", &TimeTreasureBoxData::__lastOpenTick),
    F("mapDiscountable", &TimeTreasureBoxData::mapDiscountable),
    F("__mapDiscountConsumeTick", &TimeTreasureBoxData::__mapDiscountConsumeTick)};
}  // namespace

SAVE_RECORD_FORMAT(TimeTreasureBoxData, kTimeTreasureBoxDataFormat)

namespace {
// Turns a date into a number that sorts by day and ignores the time: year 5, month 3, day 9 gives
// 50309.
int32_t CalendarNumber(const eng::sys::DateTime& d) {
  return d.Year() * 10000 + d.Month() * 100 + d.Day();
}
}  // namespace

eng::sys::DateTime TimeTreasureBoxData::lastOpenDate() const {
  return eng::sys::DateTime(__lastOpenTick);
}
void TimeTreasureBoxData::lastOpenDate(const eng::sys::DateTime& date) {
  __lastOpenTick = date.Ticks();
}
eng::sys::DateTime TimeTreasureBoxData::mapDiscountConsumeDate() const {
  return eng::sys::DateTime(__mapDiscountConsumeTick);
}
void TimeTreasureBoxData::mapDiscountConsumeDate(const eng::sys::DateTime& date) {
  __mapDiscountConsumeTick = date.Ticks();
}

int32_t TimeTreasureBoxData::CalcBoxAppearWaitSeconds() const {
  // Dividing ticks drops the fraction of a second, so a wait can read up to one second long.
  const int64_t elapsed = (GameClock::Now() - lastOpenDate()).Ticks() / eng::sys::TimeSpan::TicksPerSecond;
  const int64_t clamped = std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max());
  // With a wait of 30 minutes and 600 seconds elapsed, 1800 - 600 leaves 1200; once the time has
  // passed the clamp below gives 0. The 64-bit product avoids overflow before that clamp.
  const int64_t wait = int64_t{VarietyParam::instance().TimeTreasureBoxWaitTimeMinutes} * 60 - clamped;
  return static_cast<int32_t>(std::clamp<int64_t>(wait, 0, std::numeric_limits<int32_t>::max()));
}

void TimeTreasureBoxData::OpenBox() {
  const eng::sys::DateTime now = GameClock::Now();
  lastOpenDate(now);
  // An unspent discount is simply kept, so openings do not stack. Nothing here checks the wait;
  // that is up to the caller.
  if (!mapDiscountable && CalendarNumber(mapDiscountConsumeDate()) < CalendarNumber(now)) mapDiscountable = true;
}

void TimeTreasureBoxData::ConsumeMapDiscount() {
  mapDiscountable = false;
  mapDiscountConsumeDate(GameClock::Now());
}

bool TimeTreasureBoxData::hadDiscountedMapConstToday() const {
  return CalendarNumber(mapDiscountConsumeDate()) == CalendarNumber(GameClock::Now());
}
