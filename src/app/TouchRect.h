#pragma once
// A circular touch target on a world object, registered with the scene controller that is current
// when its action is set. Without an action, or on an inactive object, it never takes a tap.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class TouchRect : public eng::Behaviour {
  ENG_COMPONENT(TouchRect)

 public:
  using Action = std::function<void()>;

  void SetAction(Action action);
  bool hasAction() const { return static_cast<bool>(_onTouch); }
  // The squared distance from the target's centre to the point; −1 without an action, on an
  // inactive object, or beyond the radius.
  float CalcSqrDistance(eng::Vector3 worldPoint) const;
  // The Decide sound, then the action.
  void OnTouch();

  float radius() const { return _radius; }
  eng::Vector3 offset() const { return _offset; }
  eng::Vector3 center() const;

  void Fields(eng::FieldVisitor& f) override;

 private:
  Action _onTouch;
  float _radius = 100.f;
  eng::Vector3 _offset{};
};
