#pragma once
// The memory and daily battles' choice of the dragon that fights, until those events are built: the
// dragon picker opened without a selection and polled to its outcome.
#include <memory>

#include "engine/core/Routine.h"
#include "savedata/PvPMember.h"

class EventBattleDragonChoice {
 public:
  // Ends with the picker's outcome: the chosen entry, or none when the player cancelled.
  eng::Routine CoChoose();

  std::shared_ptr<PvPMember::DragonInfo> chosen;
};
