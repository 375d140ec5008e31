/*
 * Parks suspended routines in one of three lists, by the phase that resumes them, or in the waiter
 * list of a signal. Suspend fills in the earliest frame and time and links the task; later the
 * matching Run method tests each wait and either resumes the task or keeps it. The lists link
 * tasks without owning them here: the owner's routines_ holds a shared reference until Ended
 * removes it.
 */
#include "engine/core/FrameRoutines.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// The task enters the owner's list before its first Resume, because the routine runs at once and
// may finish there, and Ended looks for it in that list.
Coroutine FrameRoutines::Start(Behaviour* owner, Routine routine) {
  auto task = std::make_shared<RoutineTask>(std::move(routine), this, owner);
  owner->routines_.push_back(task);
  task->Resume();
  return Coroutine(task);
}

bool FrameRoutines::Suspend(RoutineTask& task, WaitRequest& w) {
  const TimeState& t = engine_.time();
  int64_t frame = t.frameCount;
  switch (w.kind) {
    case WaitKind::Frames:
      w.readyFrame = frame + std::max(w.frames, 1);
      frameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::ScaledSeconds:
      // Timed waits need both the next frame and the time, so a wait of 0 seconds still gives up
      // one frame.
      w.readyFrame = frame + 1;
      w.readyTime = t.time + w.seconds;
      frameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::RealtimeSeconds:
      w.readyFrame = frame + 1;
      w.readyTime = t.unscaledTime + w.seconds;
      frameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::Poll:
      // A condition that is already met returns false and parks nothing.
      if (!w.keepWaiting(w.object)) return false;
      w.readyFrame = frame + 1;
      frameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::AsyncOperation:
      w.readyFrame = frame + 1;
      frameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::EndOfFrame:
      // Asked during Update of frame 7, the wait ends in frame 7; asked in the end-of-frame phase
      // itself or between frames, it ends one frame later.
      w.readyFrame = engine_.BeforeEndOfFrame() ? frame : frame + 1;
      endOfFrameWaits_.PushBack(&task.link());
      return true;
    case WaitKind::FixedUpdate: fixedWaits_.PushBack(&task.link()); return true;
    case WaitKind::Signal:
      if (!w.signal || w.signal->fired()) return false;
      // This task is in none of the lists here, so the Run methods do not touch it; resuming it is
      // up to the signal.
      w.signal->waiters().PushBack(&task.link());
      return true;
    case WaitKind::Custom: break;
  }
  throw std::invalid_argument("The frame loop cannot wait for a scheduler-specific wait");
}

void FrameRoutines::Ended(RoutineTask& task) {
  if (std::exception_ptr e = task.error()) {
    Behaviour* owner = task.owner();
    Log::Error("Routine of " + (owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
               " ended by an exception: " + ExceptionText(e));
  }
  if (Behaviour* owner = task.owner()) {
    auto& list = owner->routines_;
    auto it = std::find_if(list.begin(), list.end(), [&task](const auto& p) { return p.get() == &task; });
    // Erasing may drop the last reference to the task, so it must not be used after this.
    if (it != list.end()) list.erase(it);
  }
}

bool FrameRoutines::Ready(WaitRequest& w) const {
  const TimeState& t = engine_.time();
  if (t.frameCount < w.readyFrame) return false;
  switch (w.kind) {
    case WaitKind::ScaledSeconds: return t.time >= w.readyTime;
    case WaitKind::RealtimeSeconds: return t.unscaledTime >= w.readyTime;
    case WaitKind::Poll: try { return !w.keepWaiting(w.object);
      } catch (...) {
        // The exception is kept in the wait and the routine counted as ready. If it escaped, the
        // pass would break off with the remaining waits still in its local lists.
        w.error = std::current_exception();
        return true;
      }
    case WaitKind::AsyncOperation: return w.operation->isDone();
    default: return true;
  }
}

bool FrameRoutines::EndOfFrameReady(WaitRequest& w) const {
  return engine_.time().frameCount >= w.readyFrame;
}

// The link leaves the list before Resume, so the routine can be parked again at once. Waits that
// are not over go ahead of new ones: from A, B, C, if only B resumes and waits again, the order
// becomes A, C, B.
void FrameRoutines::Run(WaitList& list, bool (FrameRoutines::*ready)(WaitRequest&) const) {
  if (list.empty()) return;
  // Waits that begin while this runs go back into `list` and wait for the next pass.
  WaitList pending;
  WaitList kept;
  pending.Append(list);
  while (WaitLink* l = pending.PopFront()) {
    RoutineTask* task = l->task;
    if ((this->*ready)(*task->wait())) {
      task->Resume();
    } else {
      kept.PushBack(l);
    }
  }
  kept.Append(list);
  list.Append(kept);
}

void FrameRoutines::RunFrameWaits() {
  Run(frameWaits_, &FrameRoutines::Ready);
}
void FrameRoutines::RunFixedWaits() {
  Run(fixedWaits_, &FrameRoutines::AlwaysReady);
}
void FrameRoutines::RunEndOfFrameWaits() {
  Run(endOfFrameWaits_, &FrameRoutines::EndOfFrameReady);
}

}  // namespace eng
