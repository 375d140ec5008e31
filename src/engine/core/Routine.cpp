/*
 * Links coroutine frames into a chain that runs as one task: awaiting a child transfers control
 * down into it, and the child's end transfers it back to the parent. RoutineTask resumes the
 * innermost frame, and after that run AfterRun settles a requested stop or the end of the root.
 * Ending fires the end signal, which resumes the tasks waiting on this one, whereas stopping drops
 * them.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/RoutineTask.h"

namespace eng {

namespace detail {

std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle h) noexcept {
  if (std::coroutine_handle<> parent = h.promise().parent) return parent;
  // A root routine has no parent, so control returns to the resume call in RoutineTask::Resume.
  return std::noop_coroutine();
}

std::coroutine_handle<> ChildAwaiter::await_suspend(Routine::Handle parent) {
  Routine::Handle h = child.handle();
  // The child shares its parent's task, so a wait inside it records the child's frame as the
  // task's current one.
  h.promise().task = parent.promise().task;
  h.promise().parent = parent;
  return h;
}

void ChildAwaiter::await_resume() {
  if (!child.valid()) return;
  if (std::exception_ptr e = child.handle().promise().error) std::rethrow_exception(e);
}

}  // namespace detail

detail::OwnedRequestAwaiter Routine::promise_type::await_transform(const Coroutine& handle) {
  detail::OwnedRequestAwaiter a;
  a.request.kind = WaitKind::Signal;
  if (std::shared_ptr<RoutineTask> t = handle.task(); t && !t->finished()) {
    a.request.signal = &t->endSignal();
    // The signal lives inside the awaited task, which therefore has to outlive this wait.
    a.keepAlive = std::move(t);
  }
  return a;
}

detail::OwnedRequestAwaiter Routine::promise_type::await_transform(const AsyncOperation& op) {
  detail::OwnedRequestAwaiter a;
  a.request.kind = WaitKind::AsyncOperation;
  a.request.operation = &op;
  return a;
}

void Signal::Fire() {
  fired_ = true;
  while (WaitLink* l = waiters_.PopFront()) l->task->Resume();
}

RoutineTask::RoutineTask(Routine routine, IRoutineHost* host, Behaviour* owner)
    : root_(std::move(routine)), owner_(owner) {
  self_ = this;
  host_ = host;
  link_.task = this;
  if (root_.valid()) {
    root_.handle().promise().task = this;
    current_ = root_.handle();
  }
}

RoutineTask::~RoutineTask() {
  DestroyChain();
}

void RoutineTask::DestroyChain() {
  WaitList::Unlink(&link_);
  wait_ = nullptr;
  current_ = {};
  root_.Reset();
}

void RoutineTask::AfterRun() {
  // A requested stop wins even when the root finished in the same run: Ended is not called and no
  // error is recorded.
  if (stopRequested_) {
    std::shared_ptr<RoutineTask> self = std::move(keepAlive_);  // freed on leaving, when nobody else holds it
    stopped_ = true;
    endSignal_.waiters().Clear();
    DestroyChain();
    return;
  }
  if (root_.done()) {
    std::shared_ptr<RoutineTask> self = shared_from_this();  // the host may drop its hold in Ended
    ended_ = true;
    // Copied first, because DestroyChain frees the promise that holds it.
    if (root_.valid()) error_ = root_.handle().promise().error;
    DestroyChain();
    host_->Ended(*this);
    endSignal_.Fire();
  }
}

void RoutineTask::Stop() {
  if (finished()) return;
  if (running_) {
    // Whoever stops it may hold the last reference: keep the task until the resume returns.
    stopRequested_ = true;
    keepAlive_ = shared_from_this();
    return;
  }
  stopped_ = true;
  endSignal_.waiters().Clear();
  DestroyChain();
}

}  // namespace eng
