#pragma once
// The one source of the current date and time. Nothing reads the machine's clock except through the
// installed WallClock, so tests pin "now" with a FakeWallClock.
#include <cstdint>
#include <memory>

#include "engine/core/Slot.h"

namespace eng::sys {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // UTC now in 100-nanosecond ticks since 0001-01-01.
  virtual int64_t UtcNowTicks() const = 0;

  // The installed clock, else the machine's.
  static Slot<const WallClock>& slot();
};

}  // namespace eng::sys
