#pragma once
// Pictures as PNG files.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace PngFile {
// Rows top first, 4 bytes a pixel (RGBA).
eng::Result<> Write(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgba);
}  // namespace PngFile
