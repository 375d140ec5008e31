/*
 * Runs the frame loop: RunFrame records each phase in phase_ before doing its work, so called code
 * can ask where in the frame it is. Work reaches a frame through lists filled at other times
 * (pending loads, application events, phase hooks, routine waits) and drained at their phase.
 * Callbacks may add to these lists while they are being walked, so the loops use indexes, swaps or
 * a count taken beforehand. RunFrame is the only stepper; Step, RunUntil and Run just decide how
 * often to call it.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLife.h"

namespace eng {

namespace {
// Set by the constructor and put back by the destructor, so it never outlives its engine.
Engine* g_current = nullptr;
}  // namespace

Engine* Engine::current() {
  return g_current;
}

// previous_ takes the old g_current before the body replaces it, so engines nest and must be
// destroyed in reverse order of creation.
Engine::Engine(std::unique_ptr<FrameClock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<ManualFrameClock>()),
      scenes_(std::make_unique<SceneSet>()),
      routines_(*this),
      previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  // Every scene goes down with its hooks before anything the hooks might use is freed.
  auto teardown = [](SceneData* s) {
    // The size is read again on each turn, so a root that a hook adds during teardown is torn down
    // as well.
    for (size_t i = 0; i < s->roots.size(); ++i) {
      ObjectLife::MarkPendingDestroy(s->roots[i].get());
      ObjectLife::Teardown(s->roots[i].get());
    }
    s->roots.clear();
  };
  for (size_t i = 0; i < scenes_->loaded().size(); ++i) teardown(scenes_->loaded()[i].get());
  teardown(scenes_->persistent());
  teardown(scenes_->graveyard());
  scenes_.reset();
  g_current = previous_;
}

// Indexing survives a reallocation when a hook adds a behaviour, but the list must not shrink
// during a pass because n is fixed. Null entries are skipped. With startedOnly false the hook also
// reaches behaviours whose Start has not run.
template <class F>
void Engine::ForEachBehaviour(const char* hook, bool startedOnly, F&& call) {
  const std::vector<Behaviour*>& list = objects_.behaviours();
  // Behaviours added during the pass wait for the next one.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Behaviour* b = list[i];
    if (!b || !b->enabledState_ || (startedOnly && !b->started_)) continue;
    ObjectLife::Call(b, hook, [&] { call(b); });
  }
}

void Engine::RunFrame() {
  Enter(FramePhase::Time);
  time_.Advance(clock_->NextDelta());

  Enter(FramePhase::PendingLoads);
  RunPendingLoads();

  Enter(FramePhase::PlatformEvents);
  RunHooks(FramePhase::PlatformEvents);
  RunApplicationEvents();

  Enter(FramePhase::FixedSteps);
  RunFixedSteps();

  Enter(FramePhase::Start);
  objects_.RunStarts();

  Enter(FramePhase::InputDispatch);
  RunHooks(FramePhase::InputDispatch);

  Enter(FramePhase::Update);
  ForEachBehaviour("Update", true, [](Behaviour* b) { b->Update(); });

  Enter(FramePhase::Routines);
  routines_.RunFrameWaits();

  Enter(FramePhase::Animations);
  RunHooks(FramePhase::Animations);

  Enter(FramePhase::LateUpdate);
  ForEachBehaviour("LateUpdate", true, [](Behaviour* b) { b->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  Enter(FramePhase::Destroy);
  objects_.RunDestroys();

  Enter(FramePhase::Render);
  RunHooks(FramePhase::Render);

  Enter(FramePhase::EndOfFrame);
  routines_.RunEndOfFrameWaits();
  RunHooks(FramePhase::EndOfFrame);
  // The second pass takes objects queued after the Destroy phase, for example by a render hook or
  // an end-of-frame routine, so they do not last into the next frame.
  objects_.RunDestroys();

  if (hooksRemoved_) {
    hooksRemoved_ = false;
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const auto& h) { return !h->run; }), hooks_.end());
  }
  Enter(FramePhase::Idle);
}

void Engine::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame();
}

// With maxFrames 2, done is asked before each of the two frames and once after them, so a
// condition met by the last frame still counts.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    RunFrame();
  }
  return done();
}

void Engine::Run(FrameDriver& driver) {
  while (!Application::quitRequested()) {
    const int64_t frames = driver.NextFrames();
    if (frames <= 0) break;
    // A quit stops the batch between frames; the frame that asked for it still completes and gets
    // its AfterFrame.
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i) {
      driver.BeforeFrame();
      RunFrame();
      driver.AfterFrame();
    }
  }
  DispatchQuit();
}

// Frame time is saved up and spent in whole steps: with a step of 0.02 and a delta of 0.05, two
// steps run and 0.01 carries over. A step size of 0 or less runs none, which also keeps the loop
// from going on forever.
void Engine::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  while (time_.fixedDeltaTime > 0.0 && time_.fixedAccumulator >= time_.fixedDeltaTime) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    ForEachBehaviour("FixedUpdate", true, [](Behaviour* b) { b->FixedUpdate(); });
    RunHooks(FramePhase::FixedSteps);
    time_.inFixedStep = false;
    routines_.RunFixedWaits();
  }
}

// Zero or negative counts as one frame. At frame 10, a count of 3 gives due frame 13.
void Engine::SchedulePendingLoad(std::function<void()> complete, int frames) {
  pendingLoads_.push_back({time_.frameCount + std::max(frames, 1), std::move(complete)});
}

void Engine::RunPendingLoads() {
  if (pendingLoads_.empty()) return;
  bool ran = false;
  for (size_t i = 0; i < pendingLoads_.size(); ++i) {
    if (!pendingLoads_[i].complete || pendingLoads_[i].dueFrame > time_.frameCount) continue;
    // The callback is moved out first because it may schedule another load and so reallocate the
    // vector. Such a load is due next frame at the earliest, so this pass steps over it.
    std::function<void()> complete = std::move(pendingLoads_[i].complete);
    pendingLoads_[i].complete = nullptr;
    ran = true;
    complete();
  }
  if (ran) {
    pendingLoads_.erase(
        std::remove_if(pendingLoads_.begin(), pendingLoads_.end(), [](const PendingLoad& p) { return !p.complete; }),
        pendingLoads_.end());
  }
}

void Engine::QueueApplicationEvent(ApplicationEvent event, bool value) {
  appEvents_.push_back({event, value});
}

void Engine::RunApplicationEvents() {
  if (appEvents_.empty()) return;
  // After the swap, events queued by a handler land in the other vector and wait for the next
  // frame.
  dispatching_.swap(appEvents_);
  for (const AppEvent& e : dispatching_) {
    switch (e.event) {
      case ApplicationEvent::Focus:
        ForEachBehaviour("OnApplicationFocus", false, [v = e.value](Behaviour* b) { b->OnApplicationFocus(v); });
        break;
      case ApplicationEvent::Pause:
        ForEachBehaviour("OnApplicationPause", false, [v = e.value](Behaviour* b) { b->OnApplicationPause(v); });
        break;
      case ApplicationEvent::Quit: Application::Quit(); break;
    }
  }
  dispatching_.clear();
}

void Engine::DispatchQuit() {
  ForEachBehaviour("OnApplicationQuit", false, [](Behaviour* b) { b->OnApplicationQuit(); });
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back(std::make_unique<Hook>(Hook{nextHookId_, phase, std::move(hook)}));
  return nextHookId_++;
}

// The hook is only emptied here; erasing it would shift the indexes of a RunHooks pass in
// progress.
void Engine::RemovePhaseHook(int id) {
  for (auto& h : hooks_) {
    if (h->id == id) {
      h->run = nullptr;
      hooksRemoved_ = true;
    }
  }
}

// A hook added for the phase now running is called in this same pass, since the size is read each
// turn.
void Engine::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    Hook& h = *hooks_[i];
    if (h.phase == phase && h.run) h.run();
  }
}

}  // namespace eng
