#pragma once
// A one-shot event routines can wait on: `Fire()` resumes every waiter at once, in the order they began
// waiting; waiting on a fired signal goes on without suspending. Routine ends and (later) tween
// completions use it. Destroying a signal drops its waiters without resuming them.
#include "engine/core/WaitList.h"

namespace eng {

class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  bool fired() const { return fired_; }
  void Fire();
  // Makes the signal wait-able again (a restarted producer).
  void Rearm() { fired_ = false; }

  WaitList& waiters() { return waiters_; }

 private:
  WaitList waiters_;
  bool fired_ = false;
};

}  // namespace eng
