#pragma once
// The sprite sorting layers, drawn in this order: Default, BG, Object, Effect. A layer's id is its
// place in that order.
#include <cstdint>
#include <string_view>

namespace eng {

class SortingLayer {
 public:
  // The id of the layer with that name; an unknown name gives the Default layer's id (0).
  static int32_t NameToID(std::string_view name);
  // The name of the layer; empty for an id outside the list.
  static std::string_view IDToName(int32_t id);
  static bool IsValid(int32_t id);
};

}  // namespace eng
