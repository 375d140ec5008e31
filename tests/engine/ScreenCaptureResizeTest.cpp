// Rescaling a captured picture bilinearly: halving averages each pair of pixels, the same size keeps
// every pixel, and a picture that does not fit its size gives a black one of the asked size.
#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"

namespace {

using Picture = eng::ScreenCapture::Picture;

Picture Grey(int32_t width, int32_t height, std::vector<uint8_t> values) {
  Picture p{width, height, {}};
  for (uint8_t v : values) p.rgb.insert(p.rgb.end(), {v, v, v});
  return p;
}

TEST(ScreenCaptureResizeTest, HalvingAWidthAveragesEachPairOfPixels) {
  const Picture half = eng::ScreenCapture::Resize(Grey(4, 1, {0, 100, 200, 250}), 2, 1);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.rgb, Grey(2, 1, {50, 225}).rgb);
}

TEST(ScreenCaptureResizeTest, TheSameSizeKeepsEveryPixel) {
  const Picture p = Grey(3, 2, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(eng::ScreenCapture::Resize(p, 3, 2).rgb, p.rgb);
}

TEST(ScreenCaptureResizeTest, APictureThatDoesNotFitItsSizeGivesBlack) {
  const Picture out = eng::ScreenCapture::Resize(Picture{5, 5, {1, 2, 3}}, 2, 2);
  EXPECT_EQ(out.rgb, std::vector<uint8_t>(12, 0));
}

}  // namespace
