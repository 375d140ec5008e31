/*
 * Gives each test its own engine, frame clock, fake wall clock and log capture, and takes them
 * down in a set order. A phase hook moves the wall clock along with the frames. StepUntil limits
 * its wait by frames and StepUntilWorkerDone by real time, and both report a test failure when the
 * limit is reached.
 */
#include "engine/test/EngineTest.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/SceneData.h"

namespace eng::test {

void EngineTest::SetUp() {
  Log::SetConsole(false);
  log_ = std::make_unique<LogCapture>();
  auto clock = std::make_unique<ManualFrameClock>();
  // The engine takes ownership of the clock next, so this raw pointer is good only as long as
  // engine_ lives.
  clock_ = clock.get();
  engine_ = std::make_unique<Engine>(std::move(clock));
  wallClock_ = std::make_shared<sys::FakeWallClock>();
  sys::WallClock::slot().Install(wallClock_);
  engine_->AddPhaseHook(FramePhase::PlatformEvents, [this] {
    // Ticks are rounded, not truncated: a frame of 1/60 s adds 166,667.
    wallClock_->Advance(sys::TimeSpan::FromTicks(std::llround(engine_->time().unscaledDeltaTime * 1e7)));
  });
}

void EngineTest::TearDown() {
  // The engine goes first, because its hook uses wallClock_ and because it owns the clock behind
  // clock_.
  engine_.reset();
  clock_ = nullptr;
  log_.reset();
  sys::WallClock::slot().Install(nullptr);
  wallClock_.reset();
  ResetProcessStatics();
}

// Ends only if unscaledTime advances, so the frame step must be above zero.
void EngineTest::StepSeconds(double seconds) {
  const double start = engine_->time().unscaledTime;
  while (engine_->time().unscaledTime - start < seconds) engine_->RunFrame();
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
  if (engine_->RunUntil(done, maxFrames)) return true;
  ADD_FAILURE() << "condition not reached within " << maxFrames << " frames";
  return false;
}

bool EngineTest::StepUntilWorkerDone(const std::function<bool()>& done, double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    // The deadline is checked after done, so a result that is already there passes even with no
    // time left.
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the worker did not answer within " << realSeconds << " s";
      return false;
    }
    engine_->RunFrame();
    std::this_thread::yield();
  }
  return true;
}

GameObject* EngineTest::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Without a slash this is npos, which makes substr take the whole path as the root name.
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  auto search = [&](SceneData* s) -> GameObject* {
    for (auto& r : s->roots) {
      if (r->name() != rootName) continue;
      Transform* t = r->transform()->Find(rest);
      // Only the first root of that name in a scene is followed. When the rest is not found below
      // it, the search moves on to the next scene, not to a second root of the same name.
      return t ? t->gameObject() : nullptr;
    }
    return nullptr;
  };
  SceneSet& scenes = engine_->scenes();
  for (auto& s : scenes.loaded()) {
    if (GameObject* go = search(s.get())) return go;
  }
  return search(scenes.persistent());
}

}  // namespace eng::test
