#pragma once
// Draws the canvas UI as the layout placed it: canvases by sorting order, each tree in order (later
// siblings on top); images with colour and fill, turned as their rectangles are, plates sliced, raw images
// with their UV rectangle, texts, canvas group alpha and rectangle masks. World-space canvases are not drawn.
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {
class Canvas;
class GameObject;
class Graphic;
}  // namespace eng
class Painter;
class SpritePainter;
class TextPainter;
class TextureCache;

class CanvasPainter {
 public:
  CanvasPainter(Painter& painter, SpritePainter& sprites, TextPainter& texts, TextureCache& textures)
      : painter_(painter), sprites_(sprites), texts_(texts), textures_(textures) {}

  void Draw();

 private:
  void Walk(const eng::GameObject& go, float alpha, std::optional<eng::Rect> clip, bool passRoot);
  void DrawGraphic(const eng::Graphic& graphic, const eng::Rect& rect, float alpha,
                   const std::optional<eng::Rect>& clip);
  void SetClip(const std::optional<eng::Rect>& clip);

  Painter& painter_;
  SpritePainter& sprites_;
  TextPainter& texts_;
  TextureCache& textures_;
  struct Pass {
    eng::Canvas* canvas;
    size_t enableOrder;
  };
  std::vector<Pass> passes_;
  std::vector<eng::Vector2> shape_;
  std::vector<eng::Vector2> uvs_;
  std::optional<eng::Rect> clip_;
  float scale_ = 1.f;  // the pass's canvas scale: reference pixels to screen pixels
};
