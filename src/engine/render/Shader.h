#pragma once
// Shader property names as integer ids ("_Color", "_MainTex"): the same name always gives the same id.
#include <cstdint>
#include <string_view>

namespace eng {

class Shader {
 public:
  static int32_t PropertyToID(std::string_view name);

  // The plain unlit shader that draws a texture with alpha blending.
  static constexpr std::string_view kUnlitTransparent = "Unlit/Transparent";
};

}  // namespace eng
