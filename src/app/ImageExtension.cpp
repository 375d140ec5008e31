/*
 * Passes sprite swaps straight on to the shared sizing code in Utility.
 */
#include "app/ImageExtension.h"

#include "foundation/Utility.h"

void ImageExtension::SetSpriteAndAdjustSize(eng::Image* image, eng::Sprite* sprite) {
  Utility::SetSpriteAndAdjustSize(image, sprite);
}
