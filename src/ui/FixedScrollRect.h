#pragma once
// A scroll view over an InfiniteScroll content that snaps to whole pages after a drag; a flick faster
// than VelocityThreshold snaps to the boundary in its direction.
#include "engine/core/ComponentType.h"
#include "engine/ui/ScrollRect.h"

class InfiniteScroll;

class FixedScrollRect : public eng::ScrollRect {
  ENG_COMPONENT(FixedScrollRect)

 public:
  static constexpr float POWER = 30.f;
  static constexpr float VelocityThreshold = 500.f;

  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;
  // The content's velocity along the list's axis (x, or minus y).
  float Velocity();
  bool isDrag() const { return _isDrag; }
  bool snap() const { return _snap; }
  float targetAnchorPosition() const { return _targetAnchorPosition; }

 protected:
  void LateUpdate() override;

 private:
  InfiniteScroll* infinityScroll();

  InfiniteScroll* _infinityScroll = nullptr;
  bool _isDrag = false;
  bool _snap = false;
  float _targetAnchorPosition = 0.f;
};
