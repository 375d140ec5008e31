/*
 * Supplies stateless scalar helpers for angles, clamping, interpolation and rounding, most of them
 * usable in constant expressions.
 */
#pragma once
#include <cstdint>

namespace eng {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.f;
  static constexpr float Rad2Deg = 180.f / PI;
  static constexpr float Epsilon = 1.401298e-45f;  // smallest positive subnormal float

  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
  // Holds t to 0..1, so the result does not run past the ends; LerpUnclamped extrapolates.
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of dividing by zero. Reversed ends work: (20, 10, 15) gives 0.5.
  static constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
  // Nearest integer; halves go to the even neighbour.
  static float Round(float v);
  // 2.5 gives 2 and 3.5 gives 4. The rounded value must fit in int32_t.
  static int32_t RoundToInt(float v);
};

}  // namespace eng
