/*
 * Moves a gauge in two stages: SetGuage starts the front bar, whose completion starts the red bar
 * over the same range, and Tick steps both. The glow belongs to the front bar alone, so the red
 * bar's Step ends after the base step.
 */
#include "battle/view/RodGuageUICtrl.h"

#include "battle/view/ViewTween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Layout.h"
#include "foundation/VarietyParam.h"

namespace Battle {
namespace {
constexpr float kGlowSeconds = 0.5f;
}

void RodGuageUICtrl::Work::Step(float deltaTime) {
  if (!HPGuageUICtrl::Work::Step(deltaTime) || _effImage == nullptr) return;
  eng::GameObject* glow = _effImage->gameObject();
  // The comparison is exact: a bar at 0.99 has no glow. Checking activeSelf as well makes the fade
  // start once on reaching full, not on each step.
  const bool full = trans()->localScale().x == 1.f;
  if (full && !glow->activeSelf()) {
    glow->SetActive(true);
    eng::Tween::KillTarget(_effImage);
    ViewTween::Fade(_effImage, 0.f, kGlowSeconds).SetLoops(-1, eng::LoopType::Yoyo);
  } else if (!full && glow->activeSelf()) {
    glow->SetActive(false);
    eng::Tween::KillTarget(_effImage);
    ViewTween::SetWhite(_effImage, 1.f);
  }
}

RodGuageUICtrl::RodGuageUICtrl(eng::Transform* guage) {
  if (guage == nullptr) return;
  _frontWork.Set(Layout::Require(guage, "front"));
  _redWork.Set(Layout::Require(guage, "red"));
  if (eng::Transform* eff = Layout::Find(guage, "eff")) {
    _frontWork._effImage = eff->gameObject()->GetComponent<eng::Image>();
    eff->gameObject()->SetActive(false);
  }
}

void RodGuageUICtrl::SetGuage(float newRate, float oldRate) {
  const float duration = VarietyParam::instance().HPGuageAnimDuration;
  _frontWork.Start(oldRate, newRate, duration);
  // The callback holds this object's address, so the gauge must not move in memory while one is
  // pending.
  _frontWork._onComplete = [this, oldRate, newRate, duration] { _redWork.Start(oldRate, newRate, duration); };
}

void RodGuageUICtrl::Tick(float deltaTime) {
  _frontWork.Step(deltaTime);
  _redWork.Step(deltaTime);
}

bool RodGuageUICtrl::glowing() const {
  return _frontWork._effImage != nullptr && _frontWork._effImage->gameObject()->activeSelf();
}

}  // namespace Battle
