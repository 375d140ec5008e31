#pragma once
// A scroll view: dragging moves the content along the allowed axes; after a drag the content glides
// on with its velocity, slowed by the deceleration rate (unscaled time).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENG_COMPONENT(ScrollRect)

 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // none: this node
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vector2 velocity() const { return velocity_; }
  void velocity(Vector2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void Fields(FieldVisitor& f) override;

 protected:
  void LateUpdate() override;
  void SetContentAnchoredPosition(Vector2 p);

 private:
  Vector2 PointerInContentParent(Vector2 screen) const;

  Vector2 velocity_{};
  Vector2 pointerStart_{};
  Vector2 contentStart_{};
  Vector2 previousPosition_{};
  bool dragging_ = false;
};

}  // namespace eng
