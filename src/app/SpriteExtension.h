#pragma once
// Sizes derived from a sprite's pixel density.
#include "engine/assets/Sprite.h"

class SpriteExtension {
 public:
  // World units per texture pixel.
  static float GetUnitPerPixel(const eng::Sprite& sprite) { return 1.f / sprite.pixelsPerUnit; }
};
