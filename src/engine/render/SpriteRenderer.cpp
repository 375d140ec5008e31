/*
 * Hands the base renderer's fields, then the sprite, colour and flips, to a field visitor.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Fields.h"

namespace eng {

void SpriteRenderer::Fields(FieldVisitor& f) {
  Renderer::Fields(f);
  f("sprite", sprite_);
  f("color", color_);
  f("flipX", flipX);
  f("flipY", flipY);
}

}  // namespace eng
