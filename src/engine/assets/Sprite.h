#pragma once
// A picture's rectangle in its texture, with its pivot and pixel density.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Sprite : public Object {
 public:
  explicit Sprite(std::string name, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f)
      : Object(std::move(name)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

  Rect rect;
  Vector2 pivot;
  float pixelsPerUnit;
};

}  // namespace eng
