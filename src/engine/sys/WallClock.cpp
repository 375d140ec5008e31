#include "engine/sys/WallClock.h"

#include <chrono>
#include <functional>

#include "engine/core/ProcessStatic.h"

namespace eng::sys {
namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemWallClock final : public WallClock {
 public:
  int64_t UtcNowTicks() const override {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  }
};

std::shared_ptr<const WallClock> MakeSystemClock() {
  return std::make_shared<SystemWallClock>();
}

ProcessStatic<std::shared_ptr<const WallClock>>& Current() {
  static ProcessStatic<std::shared_ptr<const WallClock>> current{
      std::function<std::shared_ptr<const WallClock>()>(MakeSystemClock)};
  return current;
}
}  // namespace

const WallClock& WallClock::current() {
  return **Current();
}

void WallClock::Install(std::shared_ptr<const WallClock> clock) {
  *Current() = clock ? std::move(clock) : MakeSystemClock();
}

}  // namespace eng::sys
