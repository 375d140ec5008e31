#pragma once
// The real system object and common UI drawn in an offscreen window (SDL's offscreen driver and
// software renderer: no display needed), with pixel reads in the engine's screen coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "frontend/window/SdlWindow.h"
#include "ui/UiTestFixture.h"

namespace windowtest {

struct Rgb {
  int r = 0, g = 0, b = 0;
  // Within `tolerance` per channel of "#RRGGBB".
  bool Near(const char* hex, int tolerance = 8) const {
    const long v = std::strtol(hex + 1, nullptr, 16);
    return std::abs(r - static_cast<int>((v >> 16) & 255)) <= tolerance &&
           std::abs(g - static_cast<int>((v >> 8) & 255)) <= tolerance &&
           std::abs(b - static_cast<int>(v & 255)) <= tolerance;
  }
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

class WindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_EQ(window_.Open(true), "");
  }

  void Capture() { ASSERT_TRUE(window_.Capture(rgba_, width_, height_)); }
  // The captured pixel at a screen point (from the design area's lower-left corner).
  Rgb At(float x, float y) const {
    const Letterbox& box = window_.letterbox();
    const int px = box.x + static_cast<int>(std::floor(x));
    const int py = box.y + box.height - 1 - static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return {-1, -1, -1};
    const size_t i = (static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }
  // Pixels in the screen rectangle that differ from `background` by more than `tolerance` in a channel.
  int CountDiffering(const eng::Rect& r, Rgb background, int tolerance = 24) const {
    int n = 0;
    for (int y = static_cast<int>(std::ceil(r.y)); y < static_cast<int>(std::floor(r.yMax())); ++y) {
      for (int x = static_cast<int>(std::ceil(r.x)); x < static_cast<int>(std::floor(r.xMax())); ++x) {
        const Rgb c = At(static_cast<float>(x), static_cast<float>(y));
        if (std::abs(c.r - background.r) > tolerance || std::abs(c.g - background.g) > tolerance ||
            std::abs(c.b - background.b) > tolerance) {
          ++n;
        }
      }
    }
    return n;
  }
  eng::Rect ScreenRect(const std::string& path) const {
    const auto* rt = dynamic_cast<const eng::RectTransform*>(Find(path)->transform());
    eng::Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  SdlWindow window_;
  std::vector<uint8_t> rgba_;
  int32_t width_ = 0;
  int32_t height_ = 0;
};

}  // namespace windowtest
