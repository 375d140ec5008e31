#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// Rotation. Euler angles are in degrees and apply about z, then x, then y.
struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;

  static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Inverse(Quaternion q);

  // Each angle in [0, 360).
  Vector3 eulerAngles() const;

  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace eng
