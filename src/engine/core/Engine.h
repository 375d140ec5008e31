#pragma once
// The frame loop. One engine runs at a time (Engine::current()); it owns the scenes, the object
// lists, the routine waits and the frame time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/FrameRoutines.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneData.h"
#include "engine/core/Time.h"

namespace eng {

// The phases of one frame, in order.
enum class FramePhase : int32_t {
  Idle,  // between frames
  Time,
  PendingLoads,    // scene loads and resource requests due this frame complete
  PlatformEvents,  // input latched; focus, pause and quit dispatched
  FixedSteps,
  Start,
  InputDispatch,
  Update,
  Routines,
  Animations,
  LateUpdate,
  Destroy,
  Render,
  EndOfFrame,
};

enum class ApplicationEvent : int32_t { Focus, Pause, Quit };

class Engine {
 public:
  // Without a clock the engine runs on a ManualFrameClock at 1/60 s.
  explicit Engine(std::unique_ptr<FrameClock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  void RunFrame();
  void Step(int frames);
  // Runs frames until `done` is true (checked before each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // The frame loop: the frames the driver asks for, until it asks for none or Application::Quit();
  // then OnApplicationQuit.
  void Run(FrameDriver& driver);

  FrameClock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }
  FramePhase phase() const { return phase_; }
  // Inside a frame, before its end-of-frame phase.
  bool BeforeEndOfFrame() const { return phase_ != FramePhase::Idle && phase_ < FramePhase::EndOfFrame; }

  TimeState& time() { return time_; }
  ObjectRegistry& objects() { return objects_; }
  SceneSet& scenes() { return *scenes_; }
  FrameRoutines& routines() { return routines_; }

  // Runs `complete` in the pending-loads phase `frames` frames from now (1 = the next frame).
  void SchedulePendingLoad(std::function<void()> complete, int frames = 1);
  // Dispatched to active, enabled behaviours in the platform-events phase of the next frame.
  void QueueApplicationEvent(ApplicationEvent event, bool value = false);
  // Calls OnApplicationQuit on active, enabled behaviours now.
  void DispatchQuit();

  // Where facilities of later layers (event system, tweens, animation, cameras) run each frame.
  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

 private:
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> run;
  };
  struct PendingLoad {
    int64_t dueFrame;
    std::function<void()> complete;
  };
  struct AppEvent {
    ApplicationEvent event;
    bool value;
  };

  void RunHooks(FramePhase phase);
  void RunPendingLoads();
  void RunApplicationEvents();
  void RunFixedSteps();
  template <class F>
  void ForEachBehaviour(const char* hook, bool startedOnly, F&& call);
  void Enter(FramePhase p) { phase_ = p; }

  std::unique_ptr<FrameClock> clock_;
  TimeState time_;
  ObjectRegistry objects_;
  std::unique_ptr<SceneSet> scenes_;
  FrameRoutines routines_;
  std::vector<std::unique_ptr<Hook>> hooks_;  // stable while a hook adds another
  std::vector<PendingLoad> pendingLoads_;
  std::vector<AppEvent> appEvents_;
  std::vector<AppEvent> dispatching_;
  FramePhase phase_ = FramePhase::Idle;
  int nextHookId_ = 1;
  bool hooksRemoved_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace eng
