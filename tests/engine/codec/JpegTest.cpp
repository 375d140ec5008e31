// JPEG files of RGB pictures: a baseline file from start to end marker, and nothing for a picture whose
// size and pixels disagree.
#include <gtest/gtest.h>

#include "engine/codec/Jpeg.h"

namespace {

TEST(JpegTest, APictureBecomesOneJpegFileFromStartToEndMarker) {
  const std::vector<uint8_t> rgb(static_cast<size_t>(16 * 8 * 3), 200);
  const std::vector<uint8_t> file = eng::codec::Jpeg::EncodeRgb(16, 8, rgb);
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(file[0], 0xFF);
  EXPECT_EQ(file[1], 0xD8);
  EXPECT_EQ(file[file.size() - 2], 0xFF);
  EXPECT_EQ(file[file.size() - 1], 0xD9);
}

TEST(JpegTest, APictureWhosePixelsDoNotFitItsSizeGivesNothing) {
  EXPECT_TRUE(eng::codec::Jpeg::EncodeRgb(4, 4, std::vector<uint8_t>(10, 0)).empty());
  EXPECT_TRUE(eng::codec::Jpeg::EncodeRgb(0, 4, {}).empty());
}

}  // namespace
