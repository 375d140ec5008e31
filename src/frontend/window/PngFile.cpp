/*
 * Checks the buffer against the size, then hands it to stb_image_write and turns its result into a
 * Result.
 */
#include "frontend/window/PngFile.h"

#include <stb_image_write.h>

eng::Result<> PngFile::Write(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
  // The writer trusts the sizes it is given, so a short buffer would be read past its end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return eng::Failure{"the picture has no pixels"};
  }
  // The last argument is the bytes in a row; 0 means failure.
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    return eng::Failure{"cannot write " + path};
  }
  return {};
}
