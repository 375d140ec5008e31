#pragma once
// The frame loop as routine host: behaviours' routines wait here, and each phase resumes the ones
// whose wait is over, in the order they began waiting (a routine resumes at most once per phase).
#include "engine/core/RoutineHost.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/WaitList.h"

namespace eng {

class Behaviour;
class Engine;

class FrameRoutines final : public IRoutineHost {
 public:
  explicit FrameRoutines(Engine& engine) : engine_(engine) {}

  Coroutine Start(Behaviour* owner, Routine routine);

  bool Suspend(RoutineTask& task, WaitRequest& wait) override;
  void Ended(RoutineTask& task) override;

  // Frames, seconds, polls and async operations (the Routines phase).
  void RunFrameWaits();
  // After each fixed step.
  void RunFixedWaits();
  // The end-of-frame phase.
  void RunEndOfFrameWaits();

 private:
  bool Ready(WaitRequest& w) const;
  void Run(WaitList& list, bool (FrameRoutines::*ready)(WaitRequest&) const);
  bool EndOfFrameReady(WaitRequest& w) const;
  bool AlwaysReady(WaitRequest&) const { return true; }

  Engine& engine_;
  WaitList frameWaits_;
  WaitList fixedWaits_;
  WaitList endOfFrameWaits_;
};

}  // namespace eng
