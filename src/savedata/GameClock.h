#pragma once
// The game's clock: the device's local time, held back while the device clock runs behind the latest
// time it returned, so game time never goes backwards.
#include <cstdint>

#include "engine/sys/DateTime.h"
#include "savedata/SaveFormat.h"

class GameClock {
 public:
  int64_t __lastDateTimeTicks = 0;

  // GameClock.Now: the current game record's clock.
  static eng::sys::DateTime Now();
  eng::sys::DateTime now();
};

void Serialize(SaveWriter& w, const GameClock& v);
void Deserialize(const SaveNode& n, GameClock& v);
