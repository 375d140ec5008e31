#pragma once
// A wall clock that stands still until told to move, for tests and benchmarks.
#include <cstdint>

#include "engine/sys/DateTime.h"
#include "engine/sys/WallClock.h"

namespace eng::sys {

class FakeWallClock final : public WallClock {
 public:
  // Local and unspecified dates are taken as local time.
  explicit FakeWallClock(DateTime now = DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc)) { Set(now); }

  int64_t UtcNowTicks() const override { return utcTicks_; }
  void Set(DateTime now) { utcTicks_ = now.ToUniversalTime().Ticks(); }
  void Advance(TimeSpan delta) { utcTicks_ = DateTime(utcTicks_).Add(delta).Ticks(); }

 private:
  int64_t utcTicks_ = 0;
};

}  // namespace eng::sys
