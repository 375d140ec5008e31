/*
 * Two-component float vector passed and returned by value; the compound operators and Distance are
 * built on the basic arithmetic.
 */
#pragma once
#include <cmath>

namespace eng {

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Needs no root, so it suits comparing lengths, provided the other side is squared too: (3, 4)
  // gives 25, to be held against 5 * 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Compares components exactly, without a tolerance.
  constexpr bool operator==(const Vector2&) const = default;

  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

}  // namespace eng
