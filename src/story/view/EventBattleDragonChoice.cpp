/*
 * Clears the last choice first, so a cancel or a missing picker leaves null and an earlier dragon
 * is not taken for the new one.
 */
#include "story/view/EventBattleDragonChoice.h"

#include "app/UIDragonSelect.h"
#include "engine/core/Waits.h"

eng::Routine EventBattleDragonChoice::CoChoose() {
  chosen = nullptr;
  UIDragonSelect* picker = UIDragonSelect::instance();
  if (picker == nullptr) co_return;
  picker->Open(UIDragonSelect::Mode::MemoryBattle, nullptr, {});
  while (picker->result() == UIDragonSelect::Result::None) co_await eng::NextFrame();
  if (picker->result() == UIDragonSelect::Result::Decide) chosen = picker->selectedDragon();
}
