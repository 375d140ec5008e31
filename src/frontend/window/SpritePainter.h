#pragma once
// Draws a sprite over a screen rectangle: from its atlas page's PNG where there is one, else as a
// placeholder tile in a colour derived from its name, with the name on it. Without a sprite, a plain
// colour.
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {
class Sprite;
}
class Painter;
class TextPainter;
class TextureCache;

class SpritePainter {
 public:
  SpritePainter(Painter& painter, TextureCache& textures, TextPainter& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  // The placeholder colour of a sprite name: the same name, the same colour, on every machine.
  static eng::Color PlaceholderColor(const std::string& name);

  // `shape` is the part of the rectangle's unit square to cover (see FillShape); a flip mirrors the
  // picture inside the rectangle.
  void Draw(const eng::Sprite* sprite, const eng::Rect& rect, const std::vector<eng::Vector2>& shape, bool flipX,
            bool flipY, eng::Color color);
  // The same over a turned rectangle: its lower-left corner and the edges to its lower-right and
  // upper-left corners.
  void DrawTurned(const eng::Sprite* sprite, eng::Vector2 corner, eng::Vector2 across, eng::Vector2 up,
                  const std::vector<eng::Vector2>& shape, eng::Color color);
  // A sprite with slice borders over a rectangle: its corners `scale` screen pixels per picture pixel,
  // its edges stretched along the rectangle's sides, its centre both ways; borders wider than the
  // rectangle shrink to fit it.
  void DrawSliced(const eng::Sprite& sprite, const eng::Rect& rect, float scale, eng::Color color);

 private:
  Painter& painter_;
  TextureCache& textures_;
  TextPainter& texts_;
  std::vector<eng::Vector2> points_;
  std::vector<eng::Vector2> uvs_;
};
