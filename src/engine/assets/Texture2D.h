#pragma once
// A picture's size in pixels and, for a front end, the image file it comes from. Headless, no pixels.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace eng {

class Texture2D : public Object {
 public:
  Texture2D(std::string name, int32_t width, int32_t height, std::string file = {})
      : Object(std::move(name)), width(width), height(height), file(std::move(file)) {}

  int32_t width;
  int32_t height;
  std::string file;  // relative to the asset root; empty when only the size is known
};

}  // namespace eng
