#pragma once
// A resumable battle routine: a coroutine stepped by the battle's RoutineScheduler, never by the
// engine's frame runner. What it yields says when it resumes:
//   co_yield Next{}            the next step
//   co_yield int32_t n         n steps later (0 and 1 both mean the next step)
//   co_yield float seconds     after that much scaled battle time, counted in whole ticks
//   co_yield RoutineRef        once that routine has ended
//   co_yield IBattleWait&      once its keepWaiting() turns false (polled every step); a
//                              temporary wait made in the yield lives until the resume
// A routine may run another in place: `while (inner.Resume()) co_yield inner.yielded();`.
// Frames come from a recycling pool, so a running battle does not allocate per action.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace Battle {

class RoutineNode;

// A routine in the scheduler, held across steps: it stays valid after the node is recycled, since the
// serial tells a reused node apart.
struct RoutineRef {
  RoutineNode* node = nullptr;
  uint32_t serial = 0;
  bool IsRunning() const;
  explicit operator bool() const { return node != nullptr; }
};

// A wait whose end the routine cannot count in advance.
class IBattleWait {
 public:
  virtual bool keepWaiting() = 0;

 protected:
  ~IBattleWait() = default;
};

struct Next {};

struct BattleYield {
  enum class Kind : int32_t { Steps, Seconds, Routine, Custom };
  Kind kind = Kind::Steps;
  int32_t steps = 1;
  float seconds = 0.f;
  RoutineRef routine;
  IBattleWait* custom = nullptr;
};

// Size-classed free lists of coroutine frames (one thread: the battle's).
class BattleFramePool {
 public:
  static void* Allocate(size_t size);
  static void Release(void* frame, size_t size) noexcept;
};

class BattleRoutine {
 public:
  struct promise_type {
    BattleYield yielded;

    promise_type() = default;
    static void* operator new(size_t size) { return BattleFramePool::Allocate(size); }
    static void operator delete(void* frame, size_t size) noexcept { BattleFramePool::Release(frame, size); }

    BattleRoutine get_return_object() { return BattleRoutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always yield_value(Next) noexcept { return Set({}); }
    std::suspend_always yield_value(int32_t steps) noexcept {
      BattleYield y;
      y.steps = steps;
      return Set(y);
    }
    std::suspend_always yield_value(float seconds) noexcept {
      BattleYield y;
      y.kind = BattleYield::Kind::Seconds;
      y.seconds = seconds;
      return Set(y);
    }
    std::suspend_always yield_value(RoutineRef routine) noexcept {
      BattleYield y;
      y.kind = BattleYield::Kind::Routine;
      y.routine = routine;
      return Set(y);
    }
    std::suspend_always yield_value(IBattleWait& wait) noexcept {
      BattleYield y;
      y.kind = BattleYield::Kind::Custom;
      y.custom = &wait;
      return Set(y);
    }
    // What an inner routine run in place yielded, passed on as it stands.
    std::suspend_always yield_value(const BattleYield& y) noexcept { return Set(y); }
    // A wait made in the yield expression itself lives until the routine resumes.
    std::suspend_always yield_value(IBattleWait&& wait) noexcept { return yield_value(wait); }

   private:
    std::suspend_always Set(const BattleYield& y) noexcept {
      yielded = y;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  BattleRoutine() = default;
  explicit BattleRoutine(Handle handle) : handle_(handle) {}
  BattleRoutine(BattleRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  BattleRoutine& operator=(BattleRoutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  BattleRoutine(const BattleRoutine&) = delete;
  BattleRoutine& operator=(const BattleRoutine&) = delete;
  ~BattleRoutine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Runs to the next yield; false once the routine has ended.
  bool Resume() {
    handle_.resume();
    return !handle_.done();
  }
  const BattleYield& yielded() const { return handle_.promise().yielded; }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

}  // namespace Battle
