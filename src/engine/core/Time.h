#pragma once
// Frame time of the running engine. Values are single precision as the game computes with them;
// the sums behind them are double.
#include <cstdint>

namespace eng {

struct TimeState {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  double smoothDeltaTime = 0.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double fixedAccumulator = 0.0;
  float timeScale = 1.f;
  int32_t frameCount = 0;
  bool inFixedStep = false;

  // Phase 1 of a frame: takes the unscaled delta of the frame clock.
  void Advance(double unscaledDelta);
};

class Time {
 public:
  // Inside a fixed step this is the fixed step length.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static void fixedDeltaTime(float seconds);
  static float maximumDeltaTime();
  static float timeScale();
  // 0 … 100; takes effect from the next frame.
  static void timeScale(float scale);
  // 1 in the first frame, 0 before it.
  static int32_t frameCount();

  // The double sums, for waits that must compare exactly.
  static double timeAsDouble();
};

}  // namespace eng
