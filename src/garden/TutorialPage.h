#pragma once
// A tutorial page shown once: its flag is set when it is shown, and the page is the tutorial's title
// and explanation in the message dialog until the story window shows it.
#include "engine/core/Routine.h"
#include "foundation/MasterEnum/Tutorial.h"

class TutorialPage {
 public:
  // Ends at once when the tutorial was shown before, else when the page is closed.
  static eng::Routine CoShowIfNeverShow(MasterEnum::Tutorial id);
};
