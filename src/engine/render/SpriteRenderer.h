#pragma once
// Draws one sprite at its node: the sprite's pivot sits on the node's position, flipped on request,
// in the renderer's colour (times the tint block's "_Color" when one is set).
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace eng {

class Sprite;

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)

 public:
  Sprite* sprite() const { return sprite_; }
  void sprite(Sprite* s) { sprite_ = s; }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  bool flipX = false;
  bool flipY = false;

  void Fields(FieldVisitor& f) override;

 private:
  Sprite* sprite_ = nullptr;
  Color color_ = Color::white();
};

}  // namespace eng
