#pragma once
// A screen's own back-key handler: added while the screen is shown, never twice, and removed again.
#include "foundation/BackKeyObserver.h"

class BackKeyHandle {
 public:
  BackKeyHandle(BackKeyObserver::Handler handler, BackKeyObserver::Priority priority)
      : _handler(handler), _priority(priority) {}

  void Observe(bool observed);

 private:
  BackKeyObserver::Handler _handler;
  BackKeyObserver::Priority _priority;
  bool _observed = false;
};
