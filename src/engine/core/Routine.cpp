#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/RoutineTask.h"

namespace eng {

namespace detail {

std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle h) noexcept {
  if (std::coroutine_handle<> parent = h.promise().parent) return parent;
  return std::noop_coroutine();
}

bool RequestAwaiter::await_suspend(Routine::Handle h) {
  RoutineTask* task = h.promise().task;
  task->current_ = h;
  task->wait_ = request;
  request->error = nullptr;
  try {
    if (task->host_->Suspend(*task, *request)) return true;
  } catch (...) {
    task->wait_ = nullptr;
    throw;
  }
  task->wait_ = nullptr;
  return false;
}

void RequestAwaiter::await_resume() {
  if (request->error) std::rethrow_exception(std::exchange(request->error, nullptr));
}

std::coroutine_handle<> ChildAwaiter::await_suspend(Routine::Handle parent) {
  Routine::Handle h = child.handle();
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
    : root_(std::move(routine)), host_(host), owner_(owner) {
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

void RoutineTask::Resume() {
  if (finished() || running_) return;
  std::shared_ptr<RoutineTask> self = shared_from_this();  // a stop from inside must not free us mid-run
  WaitList::Unlink(&link_);
  wait_ = nullptr;
  if (current_) {
    running_ = true;
    current_.resume();
    running_ = false;
  }
  if (stopRequested_) {
    stopped_ = true;
    endSignal_.waiters().Clear();
    DestroyChain();
    return;
  }
  if (root_.done()) {
    ended_ = true;
    if (root_.valid()) error_ = root_.handle().promise().error;
    DestroyChain();
    host_->Ended(*this);
    endSignal_.Fire();
  }
}

void RoutineTask::Stop() {
  if (finished()) return;
  if (running_) {
    stopRequested_ = true;
    return;
  }
  stopped_ = true;
  endSignal_.waiters().Clear();
  DestroyChain();
}

}  // namespace eng
