/*
 * Works out the bars from the window size alone, and maps window points into the area that is
 * left.
 */
#include "frontend/window/Letterbox.h"

#include <algorithm>

Letterbox Letterbox::Fit(int32_t windowWidth, int32_t windowHeight) {
  // A window of size zero still gives an area of at least one pixel.
  windowWidth = std::max(windowWidth, 1);
  windowHeight = std::max(windowHeight, 1);
  Letterbox box;
  // Integer cross-multiplication: no rounding decides which side gets the bars.
  if (int64_t{windowWidth} * kDesignHeight > int64_t{windowHeight} * kDesignWidth) {
    // Too wide: 2000 x 900 gives 1600 x 900 with x = 200.
    box.height = windowHeight;
    box.width = std::max<int32_t>(1, static_cast<int32_t>(int64_t{windowHeight} * kDesignWidth / kDesignHeight));
  } else {
    // Too tall or exact: 1600 x 1000 gives 1600 x 900 with y = 50.
    box.width = windowWidth;
    box.height = std::max<int32_t>(1, static_cast<int32_t>(int64_t{windowWidth} * kDesignHeight / kDesignWidth));
  }
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

eng::Vector2 Letterbox::ToScreen(float windowX, float windowY) const {
  // y + height is the area's lower edge in the window, where screen y is 0. Points on the bars
  // fall outside the area's range.
  return {windowX - static_cast<float>(x), static_cast<float>(y + height) - windowY};
}
