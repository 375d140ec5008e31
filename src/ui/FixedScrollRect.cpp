/*
 * Turns the end of a drag into a target scroll position and then glides there. OnEndDrag picks the
 * target once from position, page length and velocity; LateUpdate moves the list towards it until
 * _snap drops. Positions follow InfiniteScroll's sign: 0 is the first page and later pages are
 * negative.
 */
#include "ui/FixedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/InfiniteScroll.h"

namespace {
// Snapping ends within this distance of the target.
constexpr float kSnapDistance = 10.f;
}  // namespace

InfiniteScroll* FixedScrollRect::infinityScroll() {
  if (_infinityScroll == nullptr) _infinityScroll = GetComponentInChildren<InfiniteScroll>(true);
  return _infinityScroll;
}

float FixedScrollRect::Velocity() {
  InfiniteScroll* list = infinityScroll();
  const bool horizontalList = list != nullptr && list->direction == InfiniteScroll::Direction::Horizontal;
  return horizontalList ? velocity().x : -velocity().y;
}

void FixedScrollRect::OnBeginDrag(eng::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  _isDrag = true;
  // Stops a running glide, so it does not pull against the finger.
  _snap = false;
}

void FixedScrollRect::OnEndDrag(eng::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  _isDrag = false;
  _snap = true;
  InfiniteScroll* list = infinityScroll();
  if (list == nullptr) {
    _snap = false;
    return;
  }
  const float p = list->ScrollPosition();
  const float s = list->itemScale();
  const eng::Vector2 size = content ? content->rect().size() : eng::Vector2{};
  const float length = list->direction == InfiniteScroll::Direction::Horizontal ? size.x : size.y;
  const float v = Velocity();
  if (s <= 0.f) {
    _targetAnchorPosition = 0.f;
  } else if (p > 0.f) {
    _targetAnchorPosition = 0.f;
  } else if (p < -(length - s)) {
    _targetAnchorPosition = -(length - s);
  } else if (std::fabs(v) <= VelocityThreshold) {
    // Slow release: the nearest page wins. With s = 100, p = -130 gives r = -30 and target -100,
    // while p = -170 gives r = -70 and target -200.
    const float r = std::fmod(p, s);
    _targetAnchorPosition = std::fabs(r) > s / 2.f ? p - s - r : p - r;
  } else if (v > VelocityThreshold) {
    if (_targetAnchorPosition > 0.f) {
      _targetAnchorPosition = std::clamp((p + s) - s * std::floor((p + s) / s), 0.f, s);
    } else {
      _targetAnchorPosition = p + std::fmod(std::fabs(p), s);
    }
  } else {
    // Fast flick forward: with s = 100, p = -130 gives -230 + 30 = -200, the next page although
    // the current one is nearer.
    _targetAnchorPosition = (p - s) + std::fmod(std::fabs(p - s), s);
  }
}

void FixedScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  InfiniteScroll* list = infinityScroll();
  if (!_snap || _isDrag || list == nullptr) return;
  const float p = list->ScrollPosition();
  // Each step covers a share of what is left, so the glide needs a cutoff to land exactly on the
  // page.
  if (std::fabs(_targetAnchorPosition - p) < kSnapDistance) {
    list->SetScrollPosition(_targetAnchorPosition);
    _snap = false;
    StopMovement();
    return;
  }
  // At 60 frames a second the factor is 30 / 60, so each frame halves the remaining distance.
  list->SetScrollPosition(p + (_targetAnchorPosition - p) * eng::Time::smoothDeltaTime() * POWER);
}
