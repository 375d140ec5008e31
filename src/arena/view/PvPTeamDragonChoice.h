#pragma once
// The PvP team screen's choice of its dragons, until that screen is built: a team place filled through
// the dragon picker (the team's order marked), or its dragon looked at in the status window first.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "savedata/PvPMember.h"

namespace Areana {

class PvPTeamDragonChoice {
 public:
  explicit PvPTeamDragonChoice(std::vector<std::shared_ptr<PvPMember::DragonInfo>> team) : team(std::move(team)) {}

  // Ends with the picker's outcome; a decided dragon takes the place, a cancel keeps it.
  eng::Routine CoChoose(int32_t place);
  // The place's dragon in the status window; its change button leads on to the picker for the place.
  eng::Routine CoDetail(int32_t place);

  std::vector<std::shared_ptr<PvPMember::DragonInfo>> team;
};

}  // namespace Areana
