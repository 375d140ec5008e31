/*
 * Starts two independent tweens on a landed box: half a second of shaking in angle and size, and a
 * height read from the curve. The height goes to the caller's function and is not applied here.
 */
#include "app/BoxLanding.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "foundation/VarietyParam.h"

namespace {
// Out and back around the rest value with `vibrato` swings that die away.
float Punch(float t, int32_t vibrato, float elasticity) {
  // The factor 1 - t brings the swing to zero at the end, so the box returns to its rest pose. A
  // vibrato of 10 makes five full sine cycles.
  return std::sin(t * static_cast<float>(vibrato) * std::numbers::pi_v<float>) * (1.f - t) * elasticity;
}
}  // namespace

void BoxLanding::Play(eng::Transform* box, std::function<void(float height)> lift) {
  eng::Tween::Value(0.f, 1.f, 0.5f, [box](float t) {
    box->localEulerAngles({0.f, 0.f, 10.f * Punch(t, 10, 1.f)});
    const float s = 1.f + 0.03f * Punch(t, 10, 1.f);
    box->localScale({s, s, s});
  }).SetTarget(box);
  const eng::AnimationCurve& curve = VarietyParam::instance().FarewellBoxBoundCurve;
  const float length = curve.keys().empty() ? 0.f : curve.keys().back().time;
  // The tween runs in the curve's own time up to its last key; an empty curve starts no bounce.
  if (length > 0.f) {
    eng::Tween::Value(0.f, length, length, [lift = std::move(lift), curve](float t) {
      lift(curve.Evaluate(t));
    }).SetTarget(box);
  }
}
