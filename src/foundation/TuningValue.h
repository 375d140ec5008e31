#pragma once
// Readers of the values in tuning assets. Each gives false when the value has another form, and then
// leaves `out` as it was.
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TuningValue {

// A number out of the float range counts as another form.
bool Read(const nlohmann::json& v, float& out);
// [x, y]
bool Read(const nlohmann::json& v, eng::Vector2& out);
// [x, y, z]
bool Read(const nlohmann::json& v, eng::Vector3& out);
// [r, g, b, a]
bool Read(const nlohmann::json& v, eng::Color& out);

}  // namespace TuningValue
