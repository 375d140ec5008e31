#pragma once
// The design area inside the window: the largest 16:9 rectangle, centred, with bars beside or above
// it. The engine's screen is that area; its points count from the area's lower-left corner.
#include <cstdint>

#include "engine/math/Vector2.h"

struct Letterbox {
  static constexpr int32_t kDesignWidth = 16;
  static constexpr int32_t kDesignHeight = 9;

  int32_t x = 0;  // from the window's left edge
  int32_t y = 0;  // from the window's top edge
  int32_t width = 1;
  int32_t height = 1;

  static Letterbox Fit(int32_t windowWidth, int32_t windowHeight);
  // A window pixel (top-left origin) as a screen point (bottom-left origin of the area).
  eng::Vector2 ToScreen(float windowX, float windowY) const;

  bool operator==(const Letterbox&) const = default;
};
