#pragma once
// eng::Routine: the return type of every Co… function (a C++20 coroutine).
// Creating one runs nothing; StartCoroutine (or RoutineTask::Resume) runs it up to its first wait.
// `co_await CoChild()` runs the child inline and resumes the parent the moment the child ends.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/RoutineHost.h"
#include "engine/core/Signal.h"
#include "engine/core/WaitRequest.h"

namespace eng {

class AsyncOperation;
class RoutineTask;

// What a wait needs of the running chain; kept here so that suspending inlines into the routine.
struct RoutineTaskCore {
  RoutineTask* self_ = nullptr;
  IRoutineHost* host_ = nullptr;
  std::coroutine_handle<> current_;  // the innermost frame, where the chain waits
  WaitRequest* wait_ = nullptr;
};

// Base of the engine's wait objects (NextFrame, WaitForSeconds, …): they carry their request.
struct Wait {
  WaitRequest request;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  // Destroys the coroutine frame (and with it every child frame and local).
  void Reset() {
    if (h_) std::exchange(h_, {}).destroy();
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {

struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle h) noexcept;
  void await_resume() noexcept {}
};

// Suspends on a wait request handed to the task's host.
struct RequestAwaiter {
  WaitRequest* request;
  bool await_ready() noexcept { return false; }
  inline bool await_suspend(Routine::Handle h);
  void await_resume() {
    if (request->error) std::rethrow_exception(std::exchange(request->error, nullptr));
  }
};

struct OwnedRequestAwaiter {
  WaitRequest request;
  std::shared_ptr<const void> keepAlive;
  bool await_ready() noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return RequestAwaiter{&request}.await_suspend(h); }
  void await_resume() { RequestAwaiter{&request}.await_resume(); }
};

// Any object with `bool keepWaiting()`: polled at once, then as the host decides.
template <class W>
struct PollAwaiter {
  W wait;  // a reference for lvalues, the object itself for temporaries
  WaitRequest request;
  bool await_ready() noexcept { return false; }
  bool await_suspend(Routine::Handle h) {
    request.kind = WaitKind::Poll;
    request.object = const_cast<void*>(static_cast<const void*>(std::addressof(wait)));
    request.keepWaiting = [](void* o) {
      return static_cast<bool>(static_cast<std::remove_reference_t<W>*>(o)->keepWaiting());
    };
    return RequestAwaiter{&request}.await_suspend(h);
  }
  void await_resume() { RequestAwaiter{&request}.await_resume(); }
};

struct ChildAwaiter {
  Routine child;
  bool await_ready() noexcept { return child.done(); }
  std::coroutine_handle<> await_suspend(Routine::Handle parent);
  void await_resume();
};

template <class T>
concept HasKeepWaiting = requires(T& t) {
  { t.keepWaiting() } -> std::convertible_to<bool>;
};
template <class T>
concept HasToWait = requires(T& t) {
  { t.ToWait() } -> std::same_as<WaitRequest>;
};

}  // namespace detail

class Coroutine;

struct Routine::promise_type {
  promise_type() = default;

  RoutineTaskCore* task = nullptr;
  std::coroutine_handle<> parent;
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  detail::FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  detail::ChildAwaiter await_transform(Routine&& child) { return {std::move(child)}; }
  detail::RequestAwaiter await_transform(Wait& w) { return {&w.request}; }
  detail::RequestAwaiter await_transform(Wait&& w) { return {&w.request}; }
  detail::OwnedRequestAwaiter await_transform(const Coroutine& handle);
  detail::OwnedRequestAwaiter await_transform(const AsyncOperation& op);
  template <class Op>
  requires std::is_base_of_v<AsyncOperation, Op> detail::OwnedRequestAwaiter await_transform(std::shared_ptr<Op> op) {
    detail::OwnedRequestAwaiter a = await_transform(static_cast<const AsyncOperation&>(*op));
    a.keepAlive = std::move(op);
    return a;
  }
  template <class T>
  requires(detail::HasToWait<T> && !std::is_base_of_v<Wait, std::remove_cvref_t<T>>) detail::OwnedRequestAwaiter
      await_transform(T&& t) {
    return {t.ToWait(), nullptr};
  }
  template <class T>
  requires(detail::HasKeepWaiting<T> && !detail::HasToWait<T> &&
           !std::is_base_of_v<Wait, std::remove_cvref_t<T>>) detail::PollAwaiter<T> await_transform(T&& t) {
    return {std::forward<T>(t), {}};
  }
};

namespace detail {
bool RequestAwaiter::await_suspend(Routine::Handle h) {
  RoutineTaskCore* task = h.promise().task;
  task->current_ = h;
  task->wait_ = request;  // its error is none: await_resume takes it away
  try {
    if (task->host_->Suspend(*task->self_, *request)) return true;
  } catch (...) {
    task->wait_ = nullptr;
    throw;
  }
  task->wait_ = nullptr;
  return false;
}
}  // namespace detail

}  // namespace eng
