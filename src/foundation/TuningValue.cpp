/*
 * Reads JSON numbers and fixed-length lists into floats, vectors and colours. List readers fill a
 * local value through the float reader and assign it only when every element succeeded.
 */
#include "foundation/TuningValue.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace TuningValue {

using nlohmann::json;

bool Read(const json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // The negated comparison also refuses NaN. Testing the double catches 1e39 before it is
  // narrowed.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool Read(const json& v, eng::Vector2& out) {
  eng::Vector2 p;
  if (!v.is_array() || v.size() != 2 || !Read(v[0], p.x) || !Read(v[1], p.y)) return false;
  out = p;
  return true;
}

bool Read(const json& v, eng::Vector3& out) {
  eng::Vector3 p;
  if (!v.is_array() || v.size() != 3 || !Read(v[0], p.x) || !Read(v[1], p.y) || !Read(v[2], p.z)) return false;
  out = p;
  return true;
}

bool Read(const json& v, eng::Color& out) {
  eng::Color c;
  if (!v.is_array() || v.size() != 4 || !Read(v[0], c.r) || !Read(v[1], c.g) || !Read(v[2], c.b) || !Read(v[3], c.a)) {
    return false;
  }
  out = c;
  return true;
}

}  // namespace TuningValue
