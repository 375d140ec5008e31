#pragma once
// The event-open check for a medal gain, which the events above the records run. They register it
// when the program starts; without it a medal opens no event.
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"

class IMedalEventOpen {
 public:
  virtual eng::Routine CoCheckEventOpen() = 0;
  // The same check on the shared routine runner, for callers that do not wait.
  virtual void StartCheckEventOpen() = 0;

  // The events register theirs from a static initialiser.
  static eng::Slot<IMedalEventOpen>& slot();

 protected:
  ~IMedalEventOpen() = default;
};
