/*
 * Stores one corner and a size, and derives the far edges, the centre and a point test from them.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace eng {

// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
  constexpr Vector2 size() const { return {width, height}; }
  // Far edges are excluded: with x = 0 and width = 10, 0 is inside and 10 is not. A zero or
  // negative size contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
