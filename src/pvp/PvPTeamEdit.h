#pragma once
// The team screen's editing rules: a picked dragon takes the selected place, and a dragon that
// already stands elsewhere in the team changes places with the entry it replaces.
#include <cstddef>
#include <memory>

#include "pvp/PvPSystem.h"

namespace PvP {

class PvPTeamEdit {
 public:
  // All places hold an entry: only then may the team go on to a match.
  static bool IsFullySelected(const PvPSystem::Team& team);
  // The first place holding the picked dragon gets the selected place's old entry (a swap, or a move
  // when that entry was empty), then the picked entry takes the selected place.
  static void Place(PvPSystem::Team& team, size_t slot, const std::shared_ptr<PvPMember::DragonInfo>& picked);
};

}  // namespace PvP
