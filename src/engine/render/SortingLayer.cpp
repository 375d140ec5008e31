#include "engine/render/SortingLayer.h"

#include <array>

namespace eng {

int32_t SortingLayer::NameToID(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kLayers = {"Default", "BG", "Object", "Effect"};
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == name) return static_cast<int32_t>(i);
  }
  return 0;
}

}  // namespace eng
