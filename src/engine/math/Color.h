/*
 * Holds an RGBA colour, opaque black by default, with unclamped components and exact comparison;
 * clear differs from black only in alpha.
 */
#pragma once

namespace eng {

struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

  constexpr bool operator==(const Color&) const = default;
};

}  // namespace eng
