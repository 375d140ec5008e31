#pragma once
// A picture's rectangle in its texture, with its pivot, pixel density and slice borders.
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

// Pixels from each edge of the picture that a sliced drawing keeps unscaled at the corners and stretches
// one way along the edges; all zero for a picture that only stretches.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite : public Object {
 public:
  explicit Sprite(std::string name, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                  Texture2D* texture = nullptr)
      : Object(std::move(name)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit), texture(texture) {}

  Rect rect;
  Vector2 pivot;
  float pixelsPerUnit;
  SpriteBorder border;
  Ref<Texture2D> texture;  // the atlas's page; none without one, or once the atlas is released
};

}  // namespace eng
