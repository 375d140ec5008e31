#pragma once
// The sprite sorting layers, drawn in this order: Default, BG, Object, Effect.
#include <cstdint>
#include <string_view>

namespace eng {

class SortingLayer {
 public:
  // The id of the layer with that name; an unknown name gives the Default layer's id (0).
  static int32_t NameToID(std::string_view name);
};

}  // namespace eng
