#pragma once
// What the medal checks ask of the medal-got window, which lives above the records. The window
// registers itself while it exists; without one a medal is granted with no window.
#include "engine/core/ProcessStatic.h"
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Medal.h"

class IMedalGetDialog {
 public:
  // Shows the window and returns at once.
  virtual void OpenMedal(MasterEnum::Medal id) = 0;
  // Ends when the window is closed.
  virtual eng::Routine CoOpenMedal(MasterEnum::Medal id) = 0;

  static inline eng::ProcessStatic<IMedalGetDialog*> current{nullptr};

 protected:
  ~IMedalGetDialog() = default;
};
