/*
 * Drifts the node left and wraps it from the left marker to the right one, using world positions.
 */
#include "ui/TransformLoopMover.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TransformLoopMover::Fields(eng::FieldVisitor& f) {
  f("_speed", _speed);
  f("_extraSpeedRate", _extraSpeedRate);
  f("_leftSideTransform", _leftSideTransform);
  f("_rightSideTransform", _rightSideTransform);
}

void TransformLoopMover::Update() {
  if (_leftSideTransform == nullptr || _rightSideTransform == nullptr) return;
  eng::Vector3 p = transform()->position();
  // Tested before moving, so the node can stand past the marker for one frame; the frame that
  // wraps it adds no movement.
  if (p.x < _leftSideTransform->position().x) {
    p.x = _rightSideTransform->position().x;
  } else {
    // The extra rate adds to 1: the defaults give 10 * (1 + 3) = 40 units per second.
    p.x -= _speed * (1.f + _extraSpeedRate) * eng::Time::deltaTime();
  }
  transform()->position(p);
}
