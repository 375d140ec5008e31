/*
 * Supplies frame deltas, either scripted and fixed or measured in real time.
 */
#include "engine/core/FrameClock.h"

#include <thread>
#include <utility>

#include "engine/core/Application.h"

namespace eng {

void ManualFrameClock::Script(std::vector<double> deltas) {
  script_ = std::move(deltas);
  next_ = 0;
}

double ManualFrameClock::NextDelta() {
  if (next_ < script_.size()) return script_[next_++];
  return step_;
}

SteadyFrameClock::SteadyFrameClock() : last_(std::chrono::steady_clock::now()) {}

double SteadyFrameClock::NextDelta() {
  using namespace std::chrono;
  int fps = Application::targetFrameRate();
  // At 50 fps this wakes 20 ms after the last reading. A frame that is already late does not
  // sleep, and its full length is returned.
  if (fps > 0)
    std::this_thread::sleep_until(last_ + duration_cast<steady_clock::duration>(duration<double>(1.0 / fps)));
  steady_clock::time_point now = steady_clock::now();
  double delta = duration<double>(now - last_).count();
  last_ = now;
  return delta;
}

}  // namespace eng
