#include "foundation/DragonVarietyParam.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/AppPath.h"
#include "foundation/TuningValue.h"

namespace {
using ByRace = std::map<int32_t, std::unique_ptr<DragonVarietyParam>>;

eng::ProcessStatic<ByRace>& InstanceByRaceID() {
  static eng::ProcessStatic<ByRace> map;
  return map;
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
#define DRAGON_VARIETY_PARAM_READ(type, name, init)                                             \
  if (auto it = doc->find(#name); it != doc->end() && !TuningValue::Read(*it, param->name)) {   \
    eng::Log::Warning("Dragon tuning field " #name " in " + path + ".json has the wrong type"); \
  }
    DRAGON_VARIETY_PARAM_FIELDS(DRAGON_VARIETY_PARAM_READ)
#undef DRAGON_VARIETY_PARAM_READ
  }
  return map.emplace(key, std::move(param)).first->second.get();
}
