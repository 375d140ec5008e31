#pragma once
// Grants a medal when its condition holds and it is not yet held, and shows the got-medal dialog.
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Medal.h"

class MedalAchieve {
 public:
  static eng::Routine CoCheckAchieve(MasterEnum::Medal id, bool achieved);
  // The rod-collection medals: 15 rods, then every medal rod.
  static eng::Routine CoCheckAchieveRod();
};
