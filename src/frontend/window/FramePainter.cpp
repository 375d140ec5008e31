/*
 * Wires all the painters to one renderer and runs them in a fixed order for each frame.
 */
#include "frontend/window/FramePainter.h"

// The later painters take references to the earlier ones, so the header's member order matters.
FramePainter::FramePainter(SDL_Renderer* renderer)
    : painter_(renderer),
      textures_(renderer),
      texts_(renderer),
      sprites_(painter_, textures_, texts_),
      world_(painter_, sprites_),
      canvas_(painter_, sprites_, texts_, textures_) {}

void FramePainter::Draw(int32_t width, int32_t height) {
  // Comes first: the painter flips y by this height.
  painter_.SetArea(width, height);
  world_.Draw();
  canvas_.Draw();
  texts_.EndFrame();
}
