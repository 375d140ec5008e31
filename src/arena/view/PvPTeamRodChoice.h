#pragma once
// The PvP team screen's choice of the team's rod, until that screen is built: the rod picker opened
// on the team's rod and polled to its outcome.
#include <memory>

#include "engine/core/Routine.h"
#include "savedata/Inventory.h"

namespace Areana {

class PvPTeamRodChoice {
 public:
  explicit PvPTeamRodChoice(std::shared_ptr<Inventory::Rod> rod) : teamRod(std::move(rod)) {}

  // Ends with the picker's outcome; a decided rod becomes the team's rod, a cancel keeps it.
  eng::Routine CoChoose();

  std::shared_ptr<Inventory::Rod> teamRod;
};

}  // namespace Areana
