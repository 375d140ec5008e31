#pragma once
// What the medal checks ask of the medal-got window, which lives above the records. The window
// registers itself while it exists; without one a medal is granted with no window.
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "foundation/MasterEnum/Medal.h"

class IMedalGetDialog {
 public:
  // Shows the window and returns at once.
  virtual void OpenMedal(MasterEnum::Medal id) = 0;
  // Ends when the window is closed.
  virtual eng::Routine CoOpenMedal(MasterEnum::Medal id) = 0;

  static eng::Slot<IMedalGetDialog>& slot() {
    static eng::Slot<IMedalGetDialog> slot;
    return slot;
  }

 protected:
  ~IMedalGetDialog() = default;
};
