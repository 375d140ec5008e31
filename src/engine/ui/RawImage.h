/*
 * A graphic holding a texture and a uvRect, by default the unit rectangle.
 */
#pragma once
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
  ENG_COMPONENT(RawImage)

 public:
  Object* texture = nullptr;
  Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace eng
