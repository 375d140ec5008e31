#pragma once
// A started routine chain: the top-level routine, the innermost frame that waits, and its wait.
// Always owned through std::shared_ptr (eng::Coroutine handles are weak).
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/WaitList.h"

namespace eng {

class Behaviour;
class IRoutineHost;

class RoutineTask : private RoutineTaskCore, public std::enable_shared_from_this<RoutineTask> {
 public:
  RoutineTask(Routine routine, IRoutineHost* host, Behaviour* owner = nullptr);
  RoutineTask(const RoutineTask&) = delete;
  RoutineTask& operator=(const RoutineTask&) = delete;
  ~RoutineTask();

  // Runs the chain until it waits again or ends (the first call starts it).
  void Resume() {
    if (ended_ || stopped_ || running_) return;
    if (link_.list) WaitList::Unlink(&link_);
    wait_ = nullptr;
    if (current_) {
      running_ = true;
      current_.resume();
      running_ = false;
    }
    if (stopRequested_ || root_.done()) AfterRun();
  }
  // Destroys the chain and its locals; deferred until it suspends when called while it runs.
  // The routines waiting for its end are not resumed.
  void Stop();

  bool ended() const { return ended_; }
  bool stopped() const { return stopped_; }
  bool finished() const { return ended_ || stopped_; }
  bool running() const { return running_; }
  std::exception_ptr error() const { return error_; }

  IRoutineHost* host() const { return host_; }
  Behaviour* owner() const { return owner_; }
  // The wait the chain is suspended on, or none.
  WaitRequest* wait() const { return wait_; }
  WaitLink& link() { return link_; }
  Signal& endSignal() { return endSignal_; }

 private:
  // A stop requested while running, or the end of the routine.
  void AfterRun();
  void DestroyChain();

  Routine root_;
  Behaviour* owner_;
  WaitLink link_;
  Signal endSignal_;
  std::exception_ptr error_;
  std::shared_ptr<RoutineTask> keepAlive_;
  bool running_ = false;
  bool ended_ = false;
  bool stopped_ = false;
  bool stopRequested_ = false;
};

// Weak handle on a started routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(const std::shared_ptr<RoutineTask>& task) : task_(task), started_(true) {}

  // True when a routine was started (StartCoroutine was not refused).
  explicit operator bool() const { return started_; }
  // Ended, stopped, or never started.
  bool done() const {
    auto t = task_.lock();
    return !t || t->finished();
  }
  std::shared_ptr<RoutineTask> task() const { return task_.lock(); }
  bool operator==(const Coroutine& o) const { return !task_.owner_before(o.task_) && !o.task_.owner_before(task_); }

 private:
  std::weak_ptr<RoutineTask> task_;
  bool started_ = false;
};

}  // namespace eng
