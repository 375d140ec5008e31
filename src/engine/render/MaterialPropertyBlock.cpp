/*
 * Keeps at most one colour per property id: setting overwrites a match or appends, and reading
 * scans the same list.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace eng {

void MaterialPropertyBlock::SetColor(int32_t propertyId, Color value) {
  for (auto& [id, color] : colors_) {
    if (id == propertyId) {
      color = value;
      return;
    }
  }
  colors_.emplace_back(propertyId, value);
}

Color MaterialPropertyBlock::GetColor(int32_t propertyId, Color fallback) const {
  for (const auto& [id, color] : colors_) {
    if (id == propertyId) return color;
  }
  return fallback;
}

}  // namespace eng
