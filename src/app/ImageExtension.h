#pragma once
// Image operations used by screens that swap pictures.
namespace eng {
class Image;
class Sprite;
}  // namespace eng

class ImageExtension {
 public:
  // Shows the sprite at its native size.
  static void SetSpriteAndAdjustSize(eng::Image* image, eng::Sprite* sprite);
};
