/*
 * Turns rate changes into bar movement in two stages: SetGuage and BeginMoveRedGuage store a
 * start, a target and a timer in a Work, and Tick then scales the bar's node until that timer runs
 * out. The stored front and red rates are therefore targets, which the bars on screen may not have
 * reached yet. The low-rate pulse is a separate looping tween.
 */
#include "battle/view/HPGuageUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"

namespace Battle {
namespace {
// A falling bar or a jump lands at the next step.
constexpr float kNextStep = 0.0001f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseAlpha = 0.4f;
}  // namespace

void HPGuageUICtrl::Work::Start(float oldRate, float newRate, float timer) {
  _oldRate = oldRate;
  _newRate = newRate;
  _timer = timer;
}

bool HPGuageUICtrl::Work::Step(float deltaTime) {
  if (_trans == nullptr || !(_timer > 0.f)) return false;
  _timer = std::max(_timer - deltaTime, 0.f);
  // Progress is measured against the full gauge time, so a tiny timer is almost at the end from
  // the start. Going from 1.0 to 0.4 with half the time left, p is 0.5 and the scale 0.7.
  const float p = 1.f - std::min(_timer / VarietyParam::instance().HPGuageAnimDuration, 1.f);
  eng::Vector3 s = _trans->localScale();
  s.x = _oldRate + (_newRate - _oldRate) * p;
  _trans->localScale(s);
  if (_timer == 0.f && _onComplete) {
    // Moved out and cleared before the call, so it fires once and may itself install a new
    // callback.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    done();
  }
  return true;
}

HPGuageUICtrl::HPGuageUICtrl(eng::Transform* guage) {
  if (guage == nullptr) return;
  _frontWork.Set(Layout::Require(guage, "front"));
  _redWork.Set(Layout::Require(guage, "red"));
  _backEffImage = Layout::Require<eng::Image>(guage, "back_eff");
  eng::SetColorAlpha(_backEffImage, 0.f);
}

HPGuageUICtrl::~HPGuageUICtrl() {
  // The looping pulse holds a raw image pointer, so it is stopped with the gauge.
  _backEffectAnimation.Kill();
}

void HPGuageUICtrl::SetGuage(float newRate, float oldRate) {
  const float duration = VarietyParam::instance().HPGuageAnimDuration;
  const bool rises = newRate > oldRate;
  _frontWork.Start(oldRate, newRate, rises ? duration : kNextStep);
  _frontGuageRate = newRate;
  // On a rise the red bar jumps ahead to the new rate; on a fall it waits for BeginMoveRedGuage.
  if (rises) {
    _redWork.Start(_redGuageRate, newRate, kNextStep);
    _redGuageRate = newRate;
  }
  const bool low = newRate < VarietyParam::instance().HPGuageBlinkStartThreshold;
  if (low && !_backEffectAnimation && _backEffImage != nullptr) {
    eng::Image* image = _backEffImage;
    // The half sine is 0 at both ends and peaks at 0.4 when t is 0.5, so restarting shows no jump.
    _backEffectAnimation =
        eng::Tween::Value(0.f, 1.f, kPulseSeconds,
                          [image](float t) { eng::SetColorAlpha(image, kPulseAlpha * std::sin(t * eng::Mathf::PI)); })
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart)
            .SetTarget(image);
  } else if (!low && _backEffectAnimation) {
    _backEffectAnimation.Kill();
    _backEffectAnimation = {};
    eng::SetColorAlpha(_backEffImage, 0.f);
  }
}

void HPGuageUICtrl::BeginMoveRedGuage(bool withInterpolate) {
  _redWork.Start(_redGuageRate, _frontGuageRate,
                 withInterpolate ? VarietyParam::instance().HPGuageAnimDuration : kNextStep);
  _redGuageRate = _frontGuageRate;
}

void HPGuageUICtrl::Tick(float deltaTime) {
  _frontWork.Step(deltaTime);
  _redWork.Step(deltaTime);
}

}  // namespace Battle
