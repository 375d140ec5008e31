#pragma once
// The screen's size in pixels (headless default 1920×1080; a front end sets the window's).
#include <cstdint>

namespace eng {

class Screen {
 public:
  static int32_t width();
  static int32_t height();
  static void SetResolution(int32_t width, int32_t height);
};

}  // namespace eng
