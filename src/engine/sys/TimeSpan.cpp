/*
 * Builds, adds, negates and prints tick counts that stop at the int64_t limits instead of
 * wrapping. The double factories and the constructors from parts both go through whole
 * milliseconds before they become ticks. Subtraction adds the negated operand, so it relies on
 * negation and on SaturatingAdd for its limits.
 */
#include "engine/sys/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace eng::sys {
namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TimeSpan FromMillisecondsTimes(double value, double scale) {
  // NaN would fail both range tests below and reach the integer cast, so it is turned away first.
  if (std::isnan(value)) return TimeSpan();
  // Half a millisecond is added away from zero and the later cast truncates: 1.2346 s gives 1234.6
  // + 0.5 = 1235.1, so 1235 ms, and -1.2346 s gives -1235 ms.
  const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  constexpr double kMaxMillis = static_cast<double>(kMax / TimeSpan::TicksPerMillisecond);
  // The range is tested before the cast, because converting a double outside int64_t's range is
  // undefined. Infinities end here too.
  if (millis >= kMaxMillis) return TimeSpan(kMax);
  if (millis <= -kMaxMillis) return TimeSpan(kMin);
  return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan FromMillisecondsClamped(int64_t millis) {
  // Dividing the limit first gives the largest count whose product with TicksPerMillisecond still
  // fits, so the multiplication below cannot overflow.
  constexpr int64_t kMaxMillis = kMax / TimeSpan::TicksPerMillisecond;
  if (millis > kMaxMillis) return TimeSpan(kMax);
  if (millis < -kMaxMillis) return TimeSpan(kMin);
  return TimeSpan(millis * TimeSpan::TicksPerMillisecond);
}
}  // namespace

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  // Addition overflows only when both operands have the same sign, so the sign of b alone tells
  // which limit was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
  return r;
}

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts are simply summed, so they may be negative or beyond their usual range: 25 hours gives one
// day and one hour.
TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
  // Whole milliseconds of int32 parts stay far inside int64.
  const int64_t millis =
      (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
  ticks_ = FromMillisecondsClamped(millis).Ticks();
}

TimeSpan TimeSpan::FromDays(double value) {
  return FromMillisecondsTimes(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
  return FromMillisecondsTimes(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return FromMillisecondsTimes(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return FromMillisecondsTimes(value, 1000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return FromMillisecondsTimes(value, 1.0);
}

TimeSpan TimeSpan::Duration() const {
  return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
  // kMin has no positive counterpart in int64_t, so it negates to kMax.
  return TimeSpan(ticks_ == kMin ? kMax : -ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  return TimeSpan(SaturatingAdd(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  return a + (-b);
}

std::string TimeSpan::ToString() const {
  const bool negative = ticks_ < 0;
  // Work on the magnitude as unsigned so the most negative span prints too.
  const uint64_t t = negative ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = t / TicksPerDay;
  const uint64_t fraction = t % TicksPerSecond;
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
  if (days > 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
  n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", static_cast<unsigned>(t / TicksPerHour % 24),
                     static_cast<unsigned>(t / TicksPerMinute % 60), static_cast<unsigned>(t / TicksPerSecond % 60));
  // The fraction is zero-padded to seven digits, one tick being the last: 1.5 s prints as
  // 00:00:01.5000000, while a whole second prints no fraction.
  if (fraction > 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", static_cast<unsigned>(fraction));
  return buf;
}

}  // namespace eng::sys
