#pragma once
// The screen's pixels after a frame. A window front end installs its own capture; without one (headless
// runs, tests) a software raster of the same models draws the picture: the main camera's background,
// then the canvas UI's images and raw images in their colours, by canvas order and tree order, with
// canvas group alpha and rectangle masks. Texts and world sprites are not rastered.
#include <cstdint>
#include <vector>

#include "engine/core/Slot.h"

namespace eng {

class ScreenCapture {
 public:
  struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb;  // rows top first, 3 bytes a pixel
  };
  // What a front end installs to give its own pixels.
  class Source {
   public:
    virtual ~Source() = default;
    // False when there is no picture.
    virtual bool Capture(Picture& picture) = 0;
  };

  // None installed leaves the software raster.
  static Slot<Source>& source();
  // The installed source's picture, or the raster's when there is none or it fails.
  static Picture Capture();
  // The software raster at the screen's size.
  static Picture Raster();
  // The picture rescaled bilinearly to the given size (at least 1 by 1).
  static Picture Resize(const Picture& picture, int32_t width, int32_t height);
};

}  // namespace eng
