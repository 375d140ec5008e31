/*
 * Runs the dragon picker or the status window for one team place and polls its result once a
 * frame; the team changes only when the picker ends in a decision.
 */
#include "arena/view/PvPTeamDragonChoice.h"

#include "app/UIDragonSelect.h"
#include "app/UIDragonStatus.h"
#include "engine/core/Waits.h"
#include "foundation/LTX.h"

namespace Areana {

eng::Routine PvPTeamDragonChoice::CoChoose(int32_t place) {
  UIDragonSelect* picker = UIDragonSelect::instance();
  // A missing picker or a place outside the team ends at once and changes nothing.
  if (picker == nullptr || place < 0 || static_cast<size_t>(place) >= team.size()) co_return;
  picker->Open(UIDragonSelect::Mode::PvP, team[static_cast<size_t>(place)], team);
  while (picker->result() == UIDragonSelect::Result::None) co_await eng::NextFrame();
  if (picker->result() == UIDragonSelect::Result::Decide) team[static_cast<size_t>(place)] = picker->selectedDragon();
}

eng::Routine PvPTeamDragonChoice::CoDetail(int32_t place) {
  UIDragonStatus* status = UIDragonStatus::instance();
  if (status == nullptr || place < 0 || static_cast<size_t>(place) >= team.size()) co_return;
  // Shares ownership of the dragon, so it stays alive while the window is up even if the team
  // changes.
  const auto entry = team[static_cast<size_t>(place)];
  if (entry == nullptr) co_return;
  status->Open(entry->data, LTX::Areana_PvP_DragonSelect_ChangeButton(), entry->battleResult);
  while (status->result() == UIDragonStatus::Result::None) co_await eng::NextFrame();
  if (status->result() == UIDragonStatus::Result::Decide) co_await CoChoose(place);
}

}  // namespace Areana
