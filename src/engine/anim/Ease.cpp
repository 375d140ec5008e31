/*
 * Turns normalised time into an eased value through one switch over the curve kinds. Helpers hold
 * the shapes that several cases share; InOut builds a symmetric curve from an In shape, and bounce
 * goes the other way, deriving In from Out. The functions keep no state, so the same input gives
 * the same result.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOut halves its curve and with it the pull-back, so Back needs the larger constant there to
// keep a dip of about 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float OutBounce(float t) {
  // Four arcs of the same parabola, each meeting the next at 1; the dips between them reach 0.75,
  // 0.9375 and 0.984375.
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned as they are; at 0 the wave would give about -0.0005 instead.
  if (t <= 0.0f || t >= 1.0f) return t;
  // A quarter-period shift, which puts the wave's peak at t = 1.
  float s = kElasticPeriod / 4.0f;
  t -= 1.0f;
  return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod));
}

float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t;
  float s = kElasticPeriod / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
}

template <class F>
float InOut(F in, float t) {
  // Squaring takes t = 0.25 to 0.25 * 0.5 = 0.125 and t = 0.75 to 0.875; the halves meet at 0.5.
  return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

}  // namespace

float EaseEvaluate(Ease ease, float t) {
  // Also keeps the Circ curves from taking the square root of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  auto pw = [](float n) { return [n](float x) { return std::pow(x, n); }; };
  auto inExpo = [](float x) { return x == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
  auto inCirc = [](float x) { return 1.0f - std::sqrt(1.0f - x * x); };
  auto inBack = [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); };
  auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2.0f);
    case Ease::InOutQuad: return InOut(pw(2.0f), t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return InOut(pw(3.0f), t);
    case Ease::InQuart: return std::pow(t, 4.0f);
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return InOut(pw(4.0f), t);
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return InOut(pw(5.0f), t);
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo: return InOut(inExpo, t);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc: return InOut(inCirc, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1.0f - inBack(1.0f - t);
    case Ease::InOutBack: return InOut([](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); }, t);
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(inBounce, t);
  }
  // Reached only by a value outside the enumerators, which then runs linear.
  return t;
}

}  // namespace eng
