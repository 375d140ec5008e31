/*
 * Moves a thrown rod by simple integration: Throw resets the whole state, and Step does nothing
 * until then.
 */
#include "battle/ThrownRod.h"

#include <cmath>

namespace Battle {

void ThrownRod::Throw(eng::Vector2 direction, float force, float gravityScale, float angularVelocity) {
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  const eng::Vector2 unit = length > 1e-5f ? eng::Vector2{direction.x / length, direction.y / length} : eng::Vector2{};
  _thrown = true;
  _position = {};
  _velocity = {unit.x * force, unit.y * force};
  _gravityScale = gravityScale;
  _angularVelocity = angularVelocity;
  _rotation = 0.f;
}

void ThrownRod::Step(float deltaTime) {
  if (!_thrown || !(deltaTime > 0.f)) return;
  // Velocity changes before position, so at gravity scale 1 a first step of 0.1 from rest already
  // falls 0.0981.
  _velocity.y -= kGravity * _gravityScale * deltaTime;
  _position.x += _velocity.x * deltaTime;
  _position.y += _velocity.y * deltaTime;
  // fmod keeps the sign: 370 becomes 10 and -370 becomes -10.
  _rotation = std::fmod(_rotation + _angularVelocity * deltaTime, 360.f);
}

}  // namespace Battle
