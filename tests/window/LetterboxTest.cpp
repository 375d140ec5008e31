/*
 * Checks how the 16:9 area is fitted into a window and how window pixels become points in it.
 */
#include <gtest/gtest.h>

#include "frontend/window/Letterbox.h"

TEST(LetterboxTest, FitsTheLargestSixteenByNineAreaCentred) {
  struct Case {
    int w, h;
    Letterbox box;
  };
  // A width of 1000 gives a height of 562.5, cut to 562; the remaining 438 pixels make two bars of
  // 219. Sizes below 1 count as 1.
  const Case cases[] = {
      {960, 540, {0, 0, 960, 540}},    {1000, 1000, {0, 219, 1000, 562}},
      {2000, 540, {520, 0, 960, 540}}, {1, 1, {0, 0, 1, 1}},
      {0, -5, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Letterbox::Fit(c.w, c.h), c.box) << c.w << "x" << c.h;
}

TEST(LetterboxTest, WindowPixelsBecomeScreenPointsFromTheAreasLowerLeft) {
  const Letterbox box = Letterbox::Fit(1000, 1000);
  // Pixel row 781 is 219 + 562, the area's lower edge.
  EXPECT_EQ(box.ToScreen(0.f, 781.f).x, 0.f);
  EXPECT_EQ(box.ToScreen(0.f, 781.f).y, 0.f);
  EXPECT_EQ(box.ToScreen(500.f, 219.f).y, 562.f);
  EXPECT_LT(box.ToScreen(500.f, 900.f).y, 0.f);  // on the lower bar
}
