#pragma once
// Copies between render targets. Headless nothing is copied.
#include <cstdint>

namespace eng {

class Material;
class RenderTexture;

class Graphics {
 public:
  static void Blit(const RenderTexture* source, const RenderTexture* destination, const Material* material = nullptr,
                   int32_t pass = -1);
};

}  // namespace eng
