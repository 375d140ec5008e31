/*
 * Three-component float vector with the usual arithmetic and products. It mixes with Vector2 in
 * one direction freely: a 2D value turns into a 3D one by itself, while the way back must be
 * spelled out.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace eng {

struct Vector3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Lets a Vector2 stand wherever a Vector3 is expected; as z becomes 0, adding one to a Vector3
  // keeps that vector's z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}  // NOLINT: implicit like the 2D/3D mix the game uses
  // Explicit because it drops z.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
  static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping a and b flips the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0,
  // 1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

}  // namespace eng
