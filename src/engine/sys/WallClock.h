#pragma once
// The one source of the current date and time. Nothing reads the machine's clock except through the
// installed WallClock, so tests pin "now" with a FakeWallClock.
#include <cstdint>
#include <memory>

namespace eng::sys {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // UTC now in 100-nanosecond ticks since 0001-01-01.
  virtual int64_t UtcNowTicks() const = 0;

  static const WallClock& current();
  // nullptr puts back the machine's clock.
  static void Install(std::shared_ptr<const WallClock> clock);
};

}  // namespace eng::sys
