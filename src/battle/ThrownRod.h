#pragma once
// The losing breeder's rod flying away: a point mass under gravity with a spin, stepped once per frame.
// Presentation only; nothing of the battle reads it.
#include "engine/math/Vector2.h"

namespace Battle {

class ThrownRod {
 public:
  static constexpr float kGravity = 9.81f;

  // An impulse of `direction` (normalised here; none when it is too short) times `force` on a unit
  // mass at the origin, then a spin of `angularVelocity` degrees per second.
  void Throw(eng::Vector2 direction, float force, float gravityScale, float angularVelocity);
  void Step(float deltaTime);

  bool thrown() const { return _thrown; }
  eng::Vector2 position() const { return _position; }
  eng::Vector2 velocity() const { return _velocity; }
  // Degrees.
  float rotation() const { return _rotation; }

 private:
  bool _thrown = false;
  eng::Vector2 _position{};
  eng::Vector2 _velocity{};
  float _gravityScale = 0.f;
  float _angularVelocity = 0.f;
  float _rotation = 0.f;
};

}  // namespace Battle
