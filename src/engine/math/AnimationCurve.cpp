/*
 * Builds keyframe curves and samples them. The constructor sorts the keys, and Linear and FromJson
 * both go through it, because Evaluate finds its segment by binary search. Fields instead exposes
 * the key vector directly, without sorting.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in the given order, which allows steps: with values 5
  // then 9 at time 1, the curve nears 5 before 1 and gives 9 at 1.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const nlohmann::json& json) {
  // One malformed key rejects the whole curve, while an empty array is accepted and gives a curve
  // that evaluates to 0.
  if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) return std::nullopt;
  std::vector<Keyframe> keys;
  for (const auto& k : json["keys"]) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return std::nullopt;
    for (const auto& n : k) {
      if (!n.is_number()) return std::nullopt;
    }
    Keyframe key;
    key.time = k[0].get<float>();
    key.value = k[1].get<float>();
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return std::nullopt;
    keys.push_back(key);
  }
  return AnimationCurve(std::move(keys));
}

void Keyframe::Fields(FieldVisitor& f) {
  f("time", time);
  f("value", value);
  f("inTangent", inTangent);
  f("outTangent", outTangent);
}

void AnimationCurve::Fields(FieldVisitor& f) {
  f("keys", keys_);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Also a time that is not a number: the key search below needs one inside the keys.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than time. The two range checks above ensure that, in sorted keys,
  // it exists and has a predecessor.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float dt = k1.time - k0.time;
  if (dt <= 0.0f) return k1.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2, 10)
  // with slope 5, time 1 gives s 0.5 and 0 + 1.25 + 5 - 1.25 = 5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// This is an end time, not a span: keys from 1 to 3 give 3.
float AnimationCurve::length() const {
  return keys_.empty() ? 0.0f : keys_.back().time;
}

}  // namespace eng
