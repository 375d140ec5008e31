#pragma once
// Base fixture for engine and game tests: a fresh engine on a manual clock (1/60 s), a log capture,
// and process statics reset after each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/sys/FakeWallClock.h"

namespace eng {
class GameObject;
}

namespace eng::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Engine& engine() { return *engine_; }
  ManualFrameClock& clock() { return *clock_; }
  LogCapture& log() { return *log_; }
  // "Now" for the game: starts at a fixed date and moves with the frames' unscaled time.
  sys::FakeWallClock& wallClock() { return *wallClock_; }

  void Step(int frames = 1) { engine_->Step(frames); }
  void SetFrameDelta(double seconds) { clock_->SetStep(seconds); }
  // Frames of the current step until at least `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  // Steps until `done` holds; fails the test when it still does not after maxFrames.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Steps until `done` holds while a thread of the code under test (file or network work) gets there at
  // the machine's pace: bounded by real seconds, not frames, which a loaded machine runs through faster
  // than that thread can answer. Fails the test at the bound.
  bool StepUntilWorkerDone(const std::function<bool()>& done, double realSeconds = 60.0);

  // "Root/Child/…": the first root of that name in any loaded scene (keep-alive scene last), then Find.
  GameObject* Find(std::string_view path) const;

 private:
  std::unique_ptr<LogCapture> log_;
  std::shared_ptr<sys::FakeWallClock> wallClock_;
  ManualFrameClock* clock_ = nullptr;
  std::unique_ptr<Engine> engine_;
};

}  // namespace eng::test
