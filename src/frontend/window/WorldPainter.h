#pragma once
// Draws the scene's sprites and particle effects through each enabled camera, in depth order: sorted
// by sorting layer, then sorting order, then tree order; a sprite at its rect and pivot, flipped,
// in its colour times its tint.
#include <vector>

#include "engine/math/Vector2.h"

namespace eng {
class Camera;
class GameObject;
class Renderer;
}  // namespace eng
class Painter;
class SpritePainter;

class WorldPainter {
 public:
  WorldPainter(Painter& painter, SpritePainter& sprites) : painter_(painter), sprites_(sprites) {}

  // Fills the area with the background of the first camera, then draws.
  void Draw();

 private:
  void Collect(const eng::GameObject& go);
  void DrawSprite(const eng::Camera& camera, const eng::Renderer& renderer);
  void DrawParticles(const eng::Camera& camera, const eng::Renderer& renderer);

  Painter& painter_;
  SpritePainter& sprites_;
  struct Drawn {
    const eng::Renderer* renderer;
    size_t treeOrder;
  };
  std::vector<Drawn> renderers_;
  std::vector<eng::Camera*> cameras_;
  std::vector<eng::Vector2> shape_;
};
