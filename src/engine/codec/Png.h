#pragma once
// PNG files of 8-bit RGB pictures (colour type 2, no interlace, filter None, zlib at the best level).
#include <cstdint>
#include <string>
#include <vector>

namespace eng::codec {

class Png {
 public:
  // Rows top first, 3 bytes a pixel. Empty when the size and the pixels disagree.
  static std::vector<uint8_t> EncodeRgb(int32_t width, int32_t height, const std::vector<uint8_t>& rgb);
};

}  // namespace eng::codec
