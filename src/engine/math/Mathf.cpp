#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

bool Mathf::Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}

float Mathf::Round(float v) {
  return std::nearbyint(v);
}  // default rounding mode: halves to even
int32_t Mathf::RoundToInt(float v) {
  return static_cast<int32_t>(std::nearbyint(v));
}
int32_t Mathf::FloorToInt(float v) {
  return static_cast<int32_t>(std::floor(v));
}
int32_t Mathf::CeilToInt(float v) {
  return static_cast<int32_t>(std::ceil(v));
}

float Mathf::Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

}  // namespace eng
