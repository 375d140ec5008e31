/*
 * Turns left-button drags into movement of the content and lets it coast afterwards. The drag
 * handlers place the content relative to the positions recorded when the drag began. LateUpdate
 * measures the velocity from the movement between frames while dragging, and spends it once the
 * drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Works in the space of the content's parent so that pointer differences can be added to an
// anchored position.
Vector2 ScrollRect::PointerInContentParent(Vector2 screen) const {
  Transform* space = content && content->parent() ? content->parent() : transform();
  Vector3 p = space->InverseTransformPoint({screen.x, screen.y, 0.f});
  return {p.x, p.y};
}

// A locked axis is given its current value back, for dragging and coasting alike.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  if (!content) return;
  Vector2 cur = content->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  content->anchoredPosition(p);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  velocity_ = {};
  dragging_ = true;
  pointerStart_ = PointerInContentParent(e.position);
  contentStart_ = content->anchoredPosition();
  previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the drag's start, not the last event, so errors don't add up: pointer 100 to 130
  // moves content from 20 to 50.
  Vector2 delta = PointerInContentParent(e.position) - pointerStart_;
  SetContentAnchoredPosition(contentStart_ + delta);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 pos = content->anchoredPosition();
  if (dragging_) {
    if (inertia && dt > 0.f) {
      Vector2 now = (pos - previousPosition_) / dt;
      // Smooths the velocity: at dt 0.02 it moves a fifth of the way to the measured one, and from
      // 0.1 on it takes it whole.
      float k = std::min(1.f, dt * 10.f);
      velocity_ = velocity_ + (now - velocity_) * k;
    }
  } else if (dt > 0.f && (velocity_.x != 0.f || velocity_.y != 0.f)) {
    if (inertia) {
      SetContentAnchoredPosition(pos + velocity_ * dt);
      // The power makes the slowdown independent of the frame rate: at 0.135, two half-second
      // steps leave the same 13.5% as one full second.
      float decay = std::pow(decelerationRate, dt);
      velocity_ = velocity_ * decay;
      // Decay alone only approaches zero, so an axis slower than one unit per second is stopped.
      if (std::fabs(velocity_.x) < 1.f) velocity_.x = 0.f;
      if (std::fabs(velocity_.y) < 1.f) velocity_.y = 0.f;
    } else {
      velocity_ = {};
    }
  }
  previousPosition_ = content->anchoredPosition();
}

void ScrollRect::Fields(FieldVisitor& f) {
  f("content", content);
  f("viewport", viewport);
  f("horizontal", horizontal);
  f("vertical", vertical);
  f("inertia", inertia);
  f("decelerationRate", decelerationRate);
}

}  // namespace eng
