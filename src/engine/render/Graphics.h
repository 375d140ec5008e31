#pragma once
// Copies between render targets. Headless nothing is copied; the calls are counted and the last one
// kept, so tests and a front end can see what would be drawn.
#include <cstdint>

namespace eng {

class Material;
class RenderTexture;

class Graphics {
 public:
  struct BlitCall {
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;  // none: the screen
    const Material* material = nullptr;
    int32_t pass = -1;
  };

  static void Blit(const RenderTexture* source, const RenderTexture* destination, const Material* material = nullptr,
                   int32_t pass = -1);
  static int64_t blitCount();
  static const BlitCall& lastBlit();
};

}  // namespace eng
