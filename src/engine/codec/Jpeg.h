#pragma once
// JPEG files of 8-bit RGB pictures (baseline, through stb_image_write).
#include <cstdint>
#include <vector>

namespace eng::codec {

class Jpeg {
 public:
  // The quality a caller gets when it names none.
  static constexpr int32_t DefaultQuality = 75;

  // Rows top first, 3 bytes a pixel; quality 1 to 100. Empty when the size and the pixels disagree.
  static std::vector<uint8_t> EncodeRgb(int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                                        int32_t quality = DefaultQuality);
};

}  // namespace eng::codec
