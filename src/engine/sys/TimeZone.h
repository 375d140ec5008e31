#pragma once
// The process time zone that local dates convert through. The C library's zone by default; tests
// install a fixed offset (or change TZ) to show what a device in another zone reads.
#include <cstdint>
#include <memory>

#include "engine/core/Slot.h"
#include "engine/sys/TimeSpan.h"

namespace eng::sys {

class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // Offset from UTC in force at a UTC instant (ticks since 0001-01-01).
  virtual TimeSpan UtcOffsetAtUtc(int64_t utcTicks) const = 0;
  // Offset in force at a local wall-clock time. A time repeated when clocks go back, or skipped when
  // they go forward, takes the standard (smaller) offset.
  TimeSpan UtcOffsetAtLocal(int64_t localTicks) const;

  // The local zone: the installed one, else the C library's zone as it was when first read.
  static Slot<const TimeZone>& slot();

  static std::shared_ptr<const TimeZone> System();
  static std::shared_ptr<const TimeZone> Fixed(TimeSpan offset);
};

}  // namespace eng::sys
