#include "savedata/GameClock.h"

#include "savedata/GameData.h"

namespace {
const savefmt::PositionalFormat kGameClockFormat{&GameClock::__lastDateTimeTicks};
}  // namespace

SAVE_RECORD_FORMAT(GameClock, kGameClockFormat)

eng::sys::DateTime GameClock::Now() {
  const auto game = GameData::current();
  if (!game || !game->clock) return eng::sys::DateTime::Now();
  return game->clock->now();
}

eng::sys::DateTime GameClock::now() {
  const eng::sys::DateTime device = eng::sys::DateTime::Now();
  // A device clock set back is held at the latest time already returned until it catches up.
  if (device.Ticks() < __lastDateTimeTicks) return eng::sys::DateTime(__lastDateTimeTicks);
  __lastDateTimeTicks = device.Ticks();
  return device;
}
