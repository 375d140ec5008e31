#pragma once
// Where frame deltas come from: the manual clock in tests and scripted runs, the steady clock in real time.
#include <chrono>
#include <cstddef>
#include <vector>

namespace eng {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous frame (called once per frame).
  virtual double NextDelta() = 0;
};

class ManualFrameClock final : public FrameClock {
 public:
  explicit ManualFrameClock(double step = 1.0 / 60.0) : step_(step) {}

  double step() const { return step_; }
  void SetStep(double seconds) { step_ = seconds; }
  // These deltas come first, one per frame, then the fixed step again.
  void Script(std::vector<double> deltas);

  double NextDelta() override;

 private:
  double step_;
  std::vector<double> script_;
  size_t next_ = 0;
};

// Real time, paced to Application::targetFrameRate (no pacing when it is 0 or less).
class SteadyFrameClock final : public FrameClock {
 public:
  SteadyFrameClock();
  double NextDelta() override;

 private:
  std::chrono::steady_clock::time_point last_;
};

}  // namespace eng
