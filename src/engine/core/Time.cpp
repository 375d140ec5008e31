/*
 * Advances the frame clock and serves it through static accessors that read the current engine's
 * TimeState. With no engine, reads come from a constant idle state and the setters do nothing.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

void TimeState::Advance(double unscaledDelta) {
  // A negative delta counts as zero, so the sums do not run backwards, yet the frame is still
  // counted.
  if (unscaledDelta < 0.0) unscaledDelta = 0.0;
  ++frameCount;
  unscaledDeltaTime = unscaledDelta;
  unscaledTime += unscaledDelta;
  realtimeSinceStartup += unscaledDelta;
  // The cap applies before the scale: a delta of 0.5 at scale 2 gives 1/3 * 2, about 0.667, while
  // unscaledTime grows by 0.5.
  deltaTime = std::min(unscaledDelta, maximumDeltaTime) * static_cast<double>(timeScale);
  time += deltaTime;
  // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed by
  // 0.03 gives 0.022.
  smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2;
}

namespace {
const TimeState& State() {
  static const TimeState idle;
  Engine* e = Engine::current();
  return e ? e->time() : idle;
}
}  // namespace

float Time::deltaTime() {
  const TimeState& s = State();
  return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() {
  return static_cast<float>(State().unscaledDeltaTime);
}
float Time::time() {
  return static_cast<float>(State().time);
}
float Time::unscaledTime() {
  return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(State().realtimeSinceStartup);
}
float Time::smoothDeltaTime() {
  return static_cast<float>(State().smoothDeltaTime);
}
float Time::fixedDeltaTime() {
  return static_cast<float>(State().fixedDeltaTime);
}
float Time::maximumDeltaTime() {
  return static_cast<float>(State().maximumDeltaTime);
}
float Time::timeScale() {
  return State().timeScale;
}
int32_t Time::frameCount() {
  return State().frameCount;
}
double Time::timeAsDouble() {
  return State().time;
}
void Time::fixedDeltaTime(float seconds) {
  // Zero, negative and NaN lengths are ignored and the previous step stays.
  if (Engine* e = Engine::current(); e && seconds > 0.f) e->time().fixedDeltaTime = seconds;
}

void Time::timeScale(float scale) {
  if (Engine* e = Engine::current()) e->time().timeScale = std::clamp(scale, 0.f, 100.f);
}

}  // namespace eng
