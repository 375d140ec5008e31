#pragma once
// A date and time of day in 100-nanosecond ticks since 0001-01-01 00:00, with a kind that says whether
// it is local time, UTC or neither. Local conversions go through the local TimeZone; the current time
// only comes from WallClock. Results outside 0001-01-01 .. 9999-12-31 are clamped to the range.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sys/TimeSpan.h"

namespace eng::sys {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t {
  Sunday = 0,
  Monday = 1,
  Tuesday = 2,
  Wednesday = 3,
  Thursday = 4,
  Friday = 5,
  Saturday = 6
};

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Out-of-range parts log an error and give MinValue().
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
  static bool IsLeapYear(int32_t year);
  static int32_t DaysInMonth(int32_t year, int32_t month);

  // The 64-bit stored form: ticks in bits 0-61, kind in bits 62-63 (bit 62 UTC, bit 63 local).
  // A local date is stored as its UTC ticks and read back into the zone of the moment of reading.
  int64_t ToBinary() const;
  static std::optional<DateTime> TryFromBinary(int64_t data);
  // Stored values whose ticks lie outside the range log a warning and give MinValue().
  static DateTime FromBinary(int64_t data);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t DayOfYear() const;
  int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int32_t Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  sys::DayOfWeek DayOfWeek() const;
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
  DateTime AddTicks(int64_t value) const;
  // The double forms round to the nearest whole millisecond.
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // The day is kept, or made the month's last day when the month is shorter.
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const;
  TimeSpan Subtract(DateTime value) const { return TimeSpan(ticks_ - value.ticks_); }
  DateTime Subtract(TimeSpan value) const { return Add(-value); }

  // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Custom patterns (yyyy MM dd HH hh mm ss fff tt zzz K, quotes, backslash) and the standard forms
  // "o"/"O" (round trip), "s", "u", "d", "g", "G"; invariant culture. ToString() is "G".
  std::string ToString(std::string_view format) const;
  std::string ToString() const { return ToString("G"); }

  friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
  friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
  DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
  DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
  // Comparisons look at the ticks only, whatever the kinds.
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace eng::sys
