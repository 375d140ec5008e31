#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Sprite;

class Image : public Graphic {
  ENG_COMPONENT(Image)

 public:
  enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Horizontal fill: 0 starts at the left, 1 at the right.
  enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };

  Sprite* sprite() const { return sprite_; }
  void sprite(Sprite* s) { sprite_ = s; }
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int32_t fillOrigin = 0;
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float v);

  // The sprite's size in pixels; nothing without a sprite.
  void SetNativeSize() override;
  void Fields(FieldVisitor& f) override;

 private:
  Sprite* sprite_ = nullptr;
  float fillAmount_ = 1.f;
};

}  // namespace eng
