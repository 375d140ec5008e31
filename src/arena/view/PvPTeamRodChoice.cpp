/*
 * Opens the rod picker on the held rod, checks its result once a frame and stores only a decided
 * rod; without a picker nothing changes.
 */
#include "arena/view/PvPTeamRodChoice.h"

#include "app/UIRodSelect.h"
#include "engine/core/Waits.h"

namespace Areana {

eng::Routine PvPTeamRodChoice::CoChoose() {
  UIRodSelect* picker = UIRodSelect::instance();
  if (picker == nullptr) co_return;
  picker->Open(teamRod);
  while (picker->result() == UIRodSelect::Result::None) co_await eng::NextFrame();
  if (picker->result() == UIRodSelect::Result::Decide) teamRod = picker->selectedRodData();
}

}  // namespace Areana
