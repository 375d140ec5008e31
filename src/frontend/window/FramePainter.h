#pragma once
// One picture of the engine's models: the world through its cameras, then the canvas UI over it
// (the screen fades are canvases too), into a renderer's design area.
#include <cstdint>

#include "frontend/window/CanvasPainter.h"
#include "frontend/window/Painter.h"
#include "frontend/window/SpritePainter.h"
#include "frontend/window/TextPainter.h"
#include "frontend/window/TextureCache.h"
#include "frontend/window/WorldPainter.h"

struct SDL_Renderer;

class FramePainter {
 public:
  explicit FramePainter(SDL_Renderer* renderer);

  // Draws into the renderer's current viewport, `width` × `height` pixels.
  void Draw(int32_t width, int32_t height);
  const TextPainter& texts() const { return texts_; }

 private:
  Painter painter_;
  TextureCache textures_;
  TextPainter texts_;
  SpritePainter sprites_;
  WorldPainter world_;
  CanvasPainter canvas_;
};
