#pragma once
// The fixed table of node layers (0 … 31) by name.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace eng {

class LayerMask {
 public:
  // -1 for an unknown name.
  static int32_t NameToLayer(std::string_view name);
  static int32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
