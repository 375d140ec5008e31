#pragma once
// A curve of keys (time, value, in/out tangents) evaluated by cubic Hermite interpolation,
// clamped to the first and last values outside the keys.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace eng {

class FieldVisitor;

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  void Fields(FieldVisitor& f);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Linear from (t0, v0) to (t1, v1): both tangents are the slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Reads `{ "keys": [[time, value, inTangent, outTangent], ...] }` (tangents may be left out).
  // None when the form is wrong.
  static std::optional<AnimationCurve> FromJson(const nlohmann::json& json);

  float Evaluate(float time) const;
  // Time of the last key; 0 without keys.
  float length() const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  // As a scene field: {"keys": [{"time", "value", "inTangent", "outTangent"}, …]}. Keys read this way
  // keep their order as written; build a new curve from them to sort them.
  void Fields(FieldVisitor& f);

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace eng
