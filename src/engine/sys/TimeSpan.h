/*
 * Holds a duration as a single 64-bit count, from which parts and totals are computed on request.
 * Days to Milliseconds split the span the way a clock shows it, while the Total accessors give the
 * entire span as a fraction of one unit. The compound operators go through the binary ones, so
 * they share the same limits.
 */
#pragma once
// A signed duration in 100-nanosecond ticks. Arithmetic saturates instead of overflowing.
#include <compare>
#include <cstdint>
#include <string>

namespace eng::sys {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer does not silently become a duration. The number is ticks, not
  // milliseconds.
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
  TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // The double forms round to the nearest whole millisecond; NaN gives zero.
  static TimeSpan FromDays(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMilliseconds(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  // Integer division truncates toward zero, so the parts of a negative span are zero or negative:
  // -90 minutes gives Hours() -1 and Minutes() -30. The longest span is about 10.7 million days,
  // which fits int32_t.
  int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
  // The remainder drops whole days: 25 hours gives Days() 1 and Hours() 1.
  int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
  int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
  int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
  int32_t Milliseconds() const { return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000); }
  // Unlike the parts, totals keep the fraction: 90 minutes gives TotalHours() 1.5. A double holds
  // every integer only up to 2^53, so very long spans can lose their last ticks.
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;
  TimeSpan operator-() const;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the signed count, so a negative span sorts below zero whatever its length.
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

// Saturating tick arithmetic shared by the date types.
int64_t SaturatingAdd(int64_t a, int64_t b);

}  // namespace eng::sys
