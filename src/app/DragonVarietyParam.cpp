/*
 * Loads the tuning values of a dragon race from its JSON file and keeps them for later calls.
 * GetOrLoad looks in a map keyed by the race number, and on a miss creates an object with default
 * values and overwrites each field found in the document. The Read overloads check type and array
 * length, so a bad field costs a warning and not the whole file.
 */
#include "app/DragonVarietyParam.h"

#include <map>
#include <memory>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/AppPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace {
using nlohmann::json;
using ByRace = std::map<int32_t, std::unique_ptr<DragonVarietyParam>>;

eng::ProcessStatic<ByRace>& InstanceByRaceID() {
  static eng::ProcessStatic<ByRace> map;
  return map;
}

// Out of the float range counts as the wrong type.
bool ReadFloat(const json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // along with infinity and values such as 1e39.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}
bool Read(const json& v, float& out) { return ReadFloat(v, out); }
bool Read(const json& v, eng::Vector2& out) {
  // Filled through a temporary, so a failure at the second element leaves the caller's default
  // whole instead of half overwritten.
  eng::Vector2 p;
  if (!v.is_array() || v.size() != 2 || !ReadFloat(v[0], p.x) || !ReadFloat(v[1], p.y)) return false;
  out = p;
  return true;
}
bool Read(const json& v, eng::Vector3& out) {
  eng::Vector3 p;
  if (!v.is_array() || v.size() != 3 || !ReadFloat(v[0], p.x) || !ReadFloat(v[1], p.y) || !ReadFloat(v[2], p.z)) {
    return false;
  }
  out = p;
  return true;
}
bool Read(const json& v, eng::Color& out) {
  eng::Color c;
  if (!v.is_array() || v.size() != 4 || !ReadFloat(v[0], c.r) || !ReadFloat(v[1], c.g) || !ReadFloat(v[2], c.b) ||
      !ReadFloat(v[3], c.a)) {
    return false;
  }
  out = c;
  return true;
}
}  // namespace

const DragonVarietyParam* DragonVarietyParam::GetOrLoad(MasterEnum::DragonRace race) {
  ByRace& map = *InstanceByRaceID();
  auto key = static_cast<int32_t>(race);
  if (auto it = map.find(key); it != map.end()) return it->second.get();
  std::string path = AppPath::LoadPath_DragonVarietyParam(key);
  std::unique_ptr<DragonVarietyParam> param;
  if (auto doc = eng::AssetStore::instance().ReadJson(path); doc && doc->is_object()) {
    param = std::make_unique<DragonVarietyParam>();
// Expands once per listed field, using the field's name as its JSON key. An absent key silently
// keeps the default; a present one of the wrong type keeps it with a warning.
#define DRAGON_VARIETY_PARAM_READ(type, name, init)                                            \
  if (auto it = doc->find(#name); it != doc->end() && !Read(*it, param->name)) {               \
    eng::Log::Warning("Dragon tuning field " #name " in " + path + ".json has the wrong type"); \
  }
    DRAGON_VARIETY_PARAM_FIELDS(DRAGON_VARIETY_PARAM_READ)
#undef DRAGON_VARIETY_PARAM_READ
  }
  // A race whose file is missing or not an object is stored as null, so later calls return null
  // without reading again. The objects are held by pointer, so addresses already given out stay
  // valid as the map grows.
  return map.emplace(key, std::move(param)).first->second.get();
}
