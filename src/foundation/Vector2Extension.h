#pragma once
// Mirroring of 2D vectors (sprites facing left or right).
#include "engine/math/Vector2.h"

class Vector2Extension {
 public:
  static eng::Vector2 FlipX(eng::Vector2 v) { return {-v.x, v.y}; }
  static eng::Vector2 FlipY(eng::Vector2 v) { return {v.x, -v.y}; }
  static eng::Vector2 FlipX(eng::Vector2 v, bool flip) { return flip ? FlipX(v) : v; }
  static eng::Vector2 Flip(eng::Vector2 v, bool flipX, bool flipY) { return {flipX ? -v.x : v.x, flipY ? -v.y : v.y}; }
};
