/*
 * Edits a team in place by slot. With [A, B, C], picking B for slot 0 puts A in slot 1 and gives
 * [B, A, C].
 */
#include "pvp/PvPTeamEdit.h"

#include <algorithm>

namespace PvP {

bool PvPTeamEdit::IsFullySelected(const PvPSystem::Team& team) {
  return !team.empty() && std::all_of(team.begin(), team.end(), [](const auto& entry) { return entry != nullptr; });
}

void PvPTeamEdit::Place(PvPSystem::Team& team, size_t slot, const std::shared_ptr<PvPMember::DragonInfo>& picked) {
  if (slot >= team.size() || picked == nullptr) return;
  // Copied before any write, because the swap below needs the old entry.
  const auto remembered = team[slot];
  const auto same = std::find_if(team.begin(), team.end(), [&picked](const auto& entry) {
    return entry != nullptr && entry->data == picked->data;
  });
  if (same != team.end()) *same = remembered;
  team[slot] = picked;
}

}  // namespace PvP
