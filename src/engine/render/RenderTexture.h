#pragma once
// An off-screen colour target with a depth buffer that a camera can render into.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace eng {

enum class RenderTextureFormat : int32_t { Default = 0, ARGB32 = 1 };

class RenderTexture : public Object {
 public:
  RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::Default)
      : Object("RenderTexture"), width(width), height(height), depth(depth), format(format) {}

  int32_t width;
  int32_t height;
  int32_t depth;  // bits of the depth buffer
  RenderTextureFormat format;
  bool useMipMap = false;
  int32_t antiAliasing = 1;  // samples per pixel
  bool enableRandomWrite = false;
};

}  // namespace eng
