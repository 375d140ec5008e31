/*
 * Turns layer names into ids and back by position in one fixed table, so reordering or inserting a
 * name changes the ids of the layers after it.
 */
#include "engine/render/SortingLayer.h"

#include <array>

namespace eng {
namespace {
constexpr std::array<std::string_view, 4> kLayers = {"Default", "BG", "Object", "Effect"};
}

int32_t SortingLayer::NameToID(std::string_view name) {
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i] == name) return static_cast<int32_t>(i);
  }
  return 0;
}

std::string_view SortingLayer::IDToName(int32_t id) {
  return IsValid(id) ? kLayers[static_cast<size_t>(id)] : "";
}

bool SortingLayer::IsValid(int32_t id) {
  return id >= 0 && static_cast<size_t>(id) < kLayers.size();
}

}  // namespace eng
