/*
 * Answers UTC offsets from the C library or from a fixed value, and works back from a local
 * wall-clock time to the offset in force. Each zone class supplies only the lookup by UTC instant,
 * and the lookup by local time is built on top of it.
 */
#include "engine/sys/TimeZone.h"

#include <algorithm>
#include <ctime>

namespace eng::sys {
namespace {
// Ticks of 1970-01-01 00:00 UTC.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemTimeZone final : public TimeZone {
 public:
  // localtime_r is not required to read TZ itself, so the zone data is loaded here.
  SystemTimeZone() { tzset(); }
  TimeSpan UtcOffsetAtUtc(int64_t utcTicks) const override {
    const int64_t ticks = utcTicks - kUnixEpochTicks;
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, but instants before 1970 need the floor: half a second
    // before the epoch gives 0, corrected to -1.
    if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return TimeSpan();
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
  }
};

class FixedTimeZone final : public TimeZone {
 public:
  explicit FixedTimeZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan UtcOffsetAtUtc(int64_t) const override { return offset_; }

 private:
  TimeSpan offset_;
};

}  // namespace

TimeSpan TimeZone::UtcOffsetAtLocal(int64_t localTicks) const {
  // Offsets a day either side bracket any single transition near this time; a candidate is right
  // when the instant it gives really has that offset.
  const TimeSpan before = UtcOffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
  const TimeSpan after = UtcOffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
  const bool beforeFits = UtcOffsetAtUtc(localTicks - before.Ticks()) == before;
  const bool afterFits = UtcOffsetAtUtc(localTicks - after.Ticks()) == after;
  // Both fit when the offset does not change or the hour is repeated, and neither fits in a
  // skipped hour. When clocks go back from +2 h to +1 h at 03:00, 02:30 fits both and the minimum
  // gives +1 h.
  if (beforeFits != afterFits) return beforeFits ? before : after;
  return std::min(before, after);
}

Slot<const TimeZone>& TimeZone::slot() {
  // Constructed before the slot and so destroyed after it, which keeps the slot's pointer good.
  static const SystemTimeZone system;
  static Slot<const TimeZone> slot(&system);
  return slot;
}

std::shared_ptr<const TimeZone> TimeZone::System() {
  return std::make_shared<SystemTimeZone>();
}

std::shared_ptr<const TimeZone> TimeZone::Fixed(TimeSpan offset) {
  return std::make_shared<FixedTimeZone>(offset);
}

}  // namespace eng::sys
