/*
 * Swings a child sideways around its rest position, as a sine of the time since startup.
 */
#include "ui/UIScrollArrow.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/VarietyParam.h"

void UIScrollArrow::OnEnable() {
  // The rest position is taken only once, as a later enable could catch the child in mid-swing and
  // shift its centre.
  if (_moveTrans != nullptr || transform()->childCount() == 0) return;
  _moveTrans = transform()->GetChild(0);
  _initialLocalPos = _moveTrans->localPosition();
}

void UIScrollArrow::Update() {
  if (_moveTrans == nullptr) return;
  const VarietyParam& param = VarietyParam::instance();
  // The parameter multiplies the time, so it acts as swings per second: 2 gives two full swings
  // each second.
  const float phase =
      eng::Time::realtimeSinceStartup() * 2.f * std::numbers::pi_v<float> * param.ScrollArrowAnimationDuration;
  eng::Vector3 p = _initialLocalPos;
  p.x += std::sin(phase) * param.ScrollArrowAnimationDist;
  _moveTrans->localPosition(p);
}
