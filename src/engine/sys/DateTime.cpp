/*
 * Converts between tick counts, calendar dates, local and UTC time and the 64-bit stored form.
 * DaysFromDate and DateOf are inverses: the first serves the calendar constructor and AddMonths,
 * the second the date getters. Results pass through the tick constructor, which clamps them, so
 * DateOf can rely on ticks from 0 to MaxTicks.
 */
#include "engine/sys/DateTime.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/sys/TimeZone.h"
#include "engine/sys/WallClock.h"

namespace eng::sys {
namespace {
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr uint64_t kUtcBit = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kLocalBit = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// Local dates before 0001-01-01 UTC are stored wrapped below this ceiling.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

// Days before each month, with the year's length as a thirteenth entry. That entry lets
// DaysInMonth subtract neighbours for December too, and stops the month search in DateOf.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t Clamp(int64_t ticks) {
  return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Counts days from 0001-01-01 as day 0; the parts must already be valid. For 2000-03-01, the 1999
// full years give 729635 + 499 - 19 + 4 = 730119, and 60 days before March make 730179.
int64_t DaysFromDate(int32_t year, int32_t month, int32_t day) {
  const int32_t* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

struct Ymd {
  int32_t year, month, day, dayOfYear;
};

Ymd DateOf(int64_t ticks) {
  // 400-, 100-, 4- and 1-year cycles of the proleptic Gregorian calendar.
  int32_t n = static_cast<int32_t>(ticks / kTicksPerDay);
  const int32_t y400 = n / 146097;
  n -= y400 * 146097;
  // The last day of a 400-year cycle has n = 146096, and 146096 / 36524 is 4, so the cap keeps it
  // in the fourth century.
  const int32_t y100 = std::min(n / 36524, 3);
  n -= y100 * 36524;
  const int32_t y4 = n / 1461;
  n -= y4 * 1461;
  // The same cap for the last day of a leap year: 1460 / 365 is 4, yet the day belongs to the
  // fourth year.
  const int32_t y1 = std::min(n / 365, 3);
  n -= y1 * 365;
  const int32_t year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  // The fourth year of a group is a leap year, except in a century's last group (y4 is 24) unless
  // that century is the fourth. So 2000 is one and 1900 is not.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int32_t* table = leap ? kDaysToMonth366 : kDaysToMonth365;
  int32_t month = 1;
  while (n >= table[month]) ++month;
  return {year, month, n - table[month - 1] + 1, n + 1};
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : kind_(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    Log::Error("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
               std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
               std::to_string(second));
    // The ticks stay at 0, but the kind asked for is already set.
    return;
  }
  ticks_ = DaysFromDate(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow() {
  return DateTime(WallClock::slot().current()->UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
  return Now().Date();
}

bool DateTime::IsLeapYear(int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  if (month < 1 || month > 12) return 0;
  const int32_t* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

int32_t DateTime::Year() const {
  return DateOf(ticks_).year;
}
int32_t DateTime::Month() const {
  return DateOf(ticks_).month;
}
int32_t DateTime::Day() const {
  return DateOf(ticks_).day;
}
int32_t DateTime::DayOfYear() const {
  return DateOf(ticks_).dayOfYear;
}
sys::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<sys::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t value) const {
  return DateTime(SaturatingAdd(ticks_, value), kind_);
}

DateTime DateTime::AddMonths(int32_t months) const {
  const Ymd d = DateOf(ticks_);
  // Months count from year 0, so January of year 1 is index 12, and 64 bits keep the sum from
  // overflowing. 2024-01-31 plus one month gives 24289: year 2024, month 2, with the day cut to
  // 29.
  const int64_t index = int64_t{d.year} * 12 + (d.month - 1) + months;
  if (index < 12) return DateTime(0, kind_);
  if (index >= 10000 * 12) return DateTime(MaxTicks, kind_);
  const auto year = static_cast<int32_t>(index / 12);
  const auto month = static_cast<int32_t>(index % 12 + 1);
  const int32_t day = std::min(d.day, DaysInMonth(year, month));
  // The time of day is carried over unchanged.
  return DateTime(DaysFromDate(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int32_t years) const {
  // Clamped before multiplying so that the product fits 32 bits; 10000 years already reach past
  // either end of the range, so the result is the same.
  return AddMonths(std::clamp(years, -10000, 10000) * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + TimeZone::slot().current()->UtcOffsetAtUtc(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The ticks are local here, so the offset is looked up by local time, unlike in ToLocalTime.
  return DateTime(ticks_ - TimeZone::slot().current()->UtcOffsetAtLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
  switch (kind_) {
    case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcBit);
    case DateTimeKind::Local: {
      int64_t stored = ticks_ - TimeZone::slot().current()->UtcOffsetAtLocal(ticks_).Ticks();
      // Just after the minimum date, a zone ahead of UTC makes this negative: 01:00 at +2 hours
      // gives minus one hour, stored as the ceiling less one hour. That keeps the two kind bits
      // clear.
      if (stored < 0) stored += kTicksCeiling;
      return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalBit);
    }
    case DateTimeKind::Unspecified: break;
  }
  return ticks_;
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
  const auto bits = static_cast<uint64_t>(data);
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  // Tested before the UTC bit, so a value with both bits set reads as local.
  if (bits & kLocalBit) {
    // Undoes the wrapping done in ToBinary. MaxTicks lies far below the ceiling, so an ordinary
    // date cannot fall into this last day.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // Unwrapped ticks may be negative, so the zone is asked with a clamped copy while the offset
    // is added to the real value.
    const int64_t lookup = Clamp(ticks);
    ticks += TimeZone::slot().current()->UtcOffsetAtUtc(lookup).Ticks();
    // A date at the very edge of the range may leave it in another zone; it stays at the edge.
    if (ticks < -kTicksPerDay || ticks > MaxTicks + kTicksPerDay) return std::nullopt;
    return DateTime(Clamp(ticks), DateTimeKind::Local);
  }
  // The mask has cleared the sign bit, so only the upper bound needs checking.
  if (ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, (bits & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::FromBinary(int64_t data) {
  if (auto value = TryFromBinary(data)) return *value;
  Log::Warning("DateTime: stored date out of range: " + std::to_string(data));
  return DateTime();
}

}  // namespace eng::sys
