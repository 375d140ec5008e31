/*
 * Layer numbers are indexes into a table of 32 names, and a mask has one bit per layer: "UI" is
 * layer 5, so its mask is 32.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace eng {

namespace {
constexpr std::array<std::string_view, 32> kNames = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
  // The slots past the listed names would match an empty name, so it is turned away first.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int32_t mask = 0;
  for (std::string_view n : names) {
    int32_t layer = NameToLayer(n);
    // Unknown names add no bit; the unsigned shift also covers layer 31.
    if (layer >= 0) mask |= static_cast<int32_t>(1u << layer);
  }
  return mask;
}

}  // namespace eng
