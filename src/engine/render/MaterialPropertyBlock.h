#pragma once
// Per-renderer colour overrides kept apart from the renderer's own colour and its material (the tint).
// A handful of properties at most, so a flat list: setting one allocates only the first time.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

class MaterialPropertyBlock {
 public:
  void SetColor(int32_t propertyId, Color value);
  // The colour set for the property, or `fallback` when none was.
  Color GetColor(int32_t propertyId, Color fallback = {}) const;
  bool isEmpty() const { return colors_.empty(); }
  void Clear() { colors_.clear(); }

 private:
  std::vector<std::pair<int32_t, Color>> colors_;
};

}  // namespace eng
