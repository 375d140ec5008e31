#pragma once
// The event-open check for a medal gain, which the events above the records run. They register it
// when the program starts; without it a medal opens no event.
#include "engine/core/Routine.h"

class IMedalEventOpen {
 public:
  virtual eng::Routine CoCheckEventOpen() = 0;
  // The same check on the shared routine runner, for callers that do not wait.
  virtual void StartCheckEventOpen() = 0;

  // Returns true, so that a static initialiser can register it.
  static bool Register(IMedalEventOpen* check);
  static IMedalEventOpen* current();

 protected:
  ~IMedalEventOpen() = default;
};
