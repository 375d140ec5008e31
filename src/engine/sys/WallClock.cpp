/*
 * Supplies the default clock by shifting the system clock's time since 1970 onto ticks counted
 * from 0001-01-01.
 */
#include "engine/sys/WallClock.h"

#include <chrono>

namespace eng::sys {
namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemWallClock final : public WallClock {
 public:
  int64_t UtcNowTicks() const override {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, hence the division.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  }
};

}  // namespace

Slot<const WallClock>& WallClock::slot() {
  // Constructed before the slot, so it outlives the slot that points to it.
  static const SystemWallClock system;
  static Slot<const WallClock> slot(&system);
  return slot;
}

}  // namespace eng::sys
