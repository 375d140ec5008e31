/*
 * Packs an RGB picture into JPEG bytes in memory: stb_image_write hands its output piece by piece
 * to Append, which grows the vector that EncodeRgb returns.
 */
#include "engine/codec/Jpeg.h"

#include <stb_image_write.h>

#include <algorithm>

namespace eng::codec {

namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> Jpeg::EncodeRgb(int32_t width, int32_t height, const std::vector<uint8_t>& rgb, int32_t quality) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
    return {};
  }
  std::vector<uint8_t> out;
  // A quality out of range is pulled in: 0 becomes 1, 250 becomes 100.
  if (stbi_write_jpg_to_func(&Append, &out, width, height, 3, rgb.data(), std::clamp(quality, 1, 100)) == 0) {
    return {};
  }
  return out;
}

}  // namespace eng::codec
