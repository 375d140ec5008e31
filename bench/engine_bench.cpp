// The frame loop's fixed costs: an idle frame (1,000 behaviours, 100 waiting routines) with its heap
// allocations counted by a replaced operator new, and one routine resume against a hand-written state
// machine doing the same steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Waits.h"

namespace {

class Ticker : public eng::Behaviour {
 public:
  int64_t ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

struct Never {
  const bool* flag;
  bool operator()() const { return *flag; }
};

eng::Routine CoWaitSeconds() {
  co_await eng::WaitForSeconds(1e6f);
}
eng::Routine CoWaitUntil(const bool* flag) {
  co_await eng::WaitUntil(Never{flag});
}

void BM_IdleFrame(benchmark::State& state) {
  eng::Log::SetConsole(false);
  eng::Engine engine;
  bool never = false;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 1000; ++i) {
    tickers.push_back(eng::GameObject::Create("t")->AddComponent<Ticker>());
  }
  for (int i = 0; i < 100; ++i) {
    Ticker* host = tickers[static_cast<size_t>(i) * 10];
    if (i % 2 == 0) {
      host->StartCoroutine(CoWaitSeconds());
    } else {
      host->StartCoroutine(CoWaitUntil(&never));
    }
  }
  engine.Step(2);  // Start has run; every later frame is idle

  bench::RunFramesCountingAllocations(state, [&] { engine.RunFrame(); });
  benchmark::DoNotOptimize(tickers.front()->ticks);
}
BENCHMARK(BM_IdleFrame);

// A host that only hands the next resume back to the benchmark loop.
class BareHost final : public eng::IRoutineHost {
 public:
  bool Suspend(eng::RoutineTask&, eng::WaitRequest&) override { return true; }
  void Ended(eng::RoutineTask&) override {}
};

eng::Routine CoTenSteps(int64_t* sum) {
  for (;;) {
    for (int i = 0; i < 10; ++i) {
      co_await eng::NextFrame();
      *sum += i;
    }
  }
}

// Ten steps an iteration, counted as ten items.
template <class StepOnce>
void RunTenSteps(benchmark::State& state, StepOnce step, int64_t& sum) {
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) step();
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 10);
}

void BM_RoutineResume(benchmark::State& state) {
  BareHost host;
  int64_t sum = 0;
  auto task = std::make_shared<eng::RoutineTask>(CoTenSteps(&sum), &host);
  task->Resume();  // to the first wait
  RunTenSteps(
      state, [&task] { task->Resume(); }, sum);
}
BENCHMARK(BM_RoutineResume);

// The same ten steps written by hand: a state number and a switch, stepped through a virtual call as
// the frame loop would step it.
class StepMachine {
 public:
  virtual ~StepMachine() = default;
  virtual void Step() = 0;
};

class TenSteps final : public StepMachine {
 public:
  explicit TenSteps(int64_t* sum) : sum_(sum) {}
  void Step() override {
    switch (state_) {
      case 0: *sum_ += 0; break;
      case 1: *sum_ += 1; break;
      case 2: *sum_ += 2; break;
      case 3: *sum_ += 3; break;
      case 4: *sum_ += 4; break;
      case 5: *sum_ += 5; break;
      case 6: *sum_ += 6; break;
      case 7: *sum_ += 7; break;
      case 8: *sum_ += 8; break;
      default: *sum_ += 9; break;
    }
    state_ = state_ == 9 ? 0 : state_ + 1;
  }

 private:
  int64_t* sum_;
  int state_ = 0;
};

// The machine is hidden from the optimiser, so that every step stays a virtual call.
void RunMachine(benchmark::State& state, std::unique_ptr<StepMachine> machine, int64_t& sum) {
  StepMachine* m = machine.get();
  benchmark::DoNotOptimize(m);
  RunTenSteps(
      state, [m] { m->Step(); }, sum);
}

void BM_StateMachineStep(benchmark::State& state) {
  int64_t sum = 0;
  RunMachine(state, std::make_unique<TenSteps>(&sum), sum);
}
BENCHMARK(BM_StateMachineStep);

// The same machine as a routine host sees a routine: after each step it hands its next wait (one frame)
// to a scheduler through a virtual call, as every co_await does.
class StepScheduler {
 public:
  virtual ~StepScheduler() = default;
  virtual bool Wait(StepMachine& machine, eng::WaitRequest& wait) = 0;
};

class BareScheduler final : public StepScheduler {
 public:
  bool Wait(StepMachine&, eng::WaitRequest&) override { return true; }
};

class ScheduledTenSteps final : public StepMachine {
 public:
  ScheduledTenSteps(int64_t* sum, StepScheduler* scheduler) : steps_(sum), scheduler_(scheduler) {}
  void Step() override {
    steps_.Step();
    next_ = eng::WaitRequest{};
    next_.kind = eng::WaitKind::Frames;
    scheduler_->Wait(*this, next_);
  }

 private:
  TenSteps steps_;
  StepScheduler* scheduler_;
  eng::WaitRequest next_;
};

void BM_ScheduledStateMachineStep(benchmark::State& state) {
  int64_t sum = 0;
  BareScheduler scheduler;
  RunMachine(state, std::make_unique<ScheduledTenSteps>(&sum, &scheduler), sum);
}
BENCHMARK(BM_ScheduledStateMachineStep);

// The resume as the frame loop does it: one behaviour's routine through ten NextFrame waits, against a
// behaviour stepping the state machine in its Update, both a whole frame each.
class MachineHost : public eng::Behaviour {
 public:
  std::unique_ptr<StepMachine> machine;

 protected:
  void Update() override { machine->Step(); }
};

void BM_EmptyFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::GameObject::Create("host")->AddComponent<Ticker>();
  engine.Step(1);
  for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithRoutine(benchmark::State& state) {
  eng::Engine engine;
  int64_t sum = 0;
  auto* host = eng::GameObject::Create("host")->AddComponent<Ticker>();
  host->StartCoroutine(CoTenSteps(&sum));
  engine.Step(1);
  for (auto _ : state) engine.RunFrame();
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FrameWithRoutine);

void BM_FrameWithStateMachine(benchmark::State& state) {
  eng::Engine engine;
  int64_t sum = 0;
  auto* host = eng::GameObject::Create("host")->AddComponent<MachineHost>();
  host->machine = std::make_unique<TenSteps>(&sum);
  engine.Step(1);
  for (auto _ : state) engine.RunFrame();
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FrameWithStateMachine);

}  // namespace

BENCHMARK_MAIN();
