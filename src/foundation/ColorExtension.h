#pragma once
// Colour adjustments for fades and tints.
#include "engine/math/Color.h"

class ColorExtension {
 public:
  static eng::Color ZeroAlpha(eng::Color c) { return SetAlpha(c, 0.f); }
  static eng::Color Opaque(eng::Color c) { return SetAlpha(c, 1.f); }
  static eng::Color SetAlpha(eng::Color c, float a) { return {c.r, c.g, c.b, a}; }
  // Red, green and blue scaled; alpha kept.
  static eng::Color MulRGB(eng::Color c, float t) { return {c.r * t, c.g * t, c.b * t, c.a}; }
};
