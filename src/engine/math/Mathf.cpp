#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Mathf::Round(float v) {
  return std::nearbyint(v);
}  // default rounding mode: halves to even
int32_t Mathf::RoundToInt(float v) {
  return static_cast<int32_t>(std::nearbyint(v));
}
}  // namespace eng
