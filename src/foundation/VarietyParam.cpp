/*
 * Fills the tuning record from a JSON asset and answers the lookups that go to Settings instead.
 * The first call to instance() creates the record with its defaults, then ReadAsset walks the
 * field list and hands each name to ReadField, which picks a Read overload by the field's type.
 * The overloads here return false on a mismatch and leave their target untouched, which is how a
 * default survives a bad value. The Settings lookups share nothing with the record.
 */
#include "foundation/VarietyParam.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/TuningValue.h"
#include "services/JsonFile.h"
#include "services/Settings.h"

namespace {
using nlohmann::json;

// An empty optional means the record has not been created yet.
eng::ProcessStatic<std::optional<VarietyParam>>& Instance() {
  static eng::ProcessStatic<std::optional<VarietyParam>> instance;
  return instance;
}

using TuningValue::Read;

bool Read(const json& v, int32_t& out) {
  // A JSON 5.0 is a floating-point number and is refused; the asset must say 5.
  if (!v.is_number_integer()) return false;
  auto i = v.get<int64_t>();
  // Refuses a value such as 3000000000, which the cast below could not represent.
  if (i < INT32_MIN || i > INT32_MAX) return false;
  out = static_cast<int32_t>(i);
  return true;
}

bool Read(const json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

bool Read(const json& v, eng::AnimationCurve& out) {
  auto curve = eng::AnimationCurve::FromJson(v);
  if (!curve) return false;
  out = std::move(*curve);
  return true;
}

bool Read(const json& v, Garden::FoodConsumeLimit& out) {
  // Filled first and copied last, so a bad "king" cannot leave a half-updated limit behind.
  Garden::FoodConsumeLimit l;
  if (!v.is_object()) return false;
  auto n = v.find("normal"), r = v.find("rare"), k = v.find("king");
  if (n == v.end() || r == v.end() || k == v.end() || !Read(*n, l.normal) || !Read(*r, l.rare) || !Read(*k, l.king)) {
    return false;
  }
  out = l;
  return true;
}

// Overloads for element types must be declared above this template, since the call inside it does
// not find later ones in this namespace. One bad element rejects the whole list.
template <class T>
bool Read(const json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  std::vector<T> list(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (!Read(v[i], list[i])) return false;
  }
  out = std::move(list);
  return true;
}

// A missing name is silent; only a present value that cannot be read is logged.
template <class T>
void ReadField(const json& doc, const char* name, T& field, const std::string& file) {
  auto it = doc.find(name);
  if (it == doc.end()) return;
  if (!Read(*it, field)) eng::Log::Warning("Tuning field " + std::string(name) + " in " + file + " has the wrong type");
}
}  // namespace

const VarietyParam& VarietyParam::instance() {
  auto& slot = *Instance();
  if (!slot) {
    // Created before the read, so a failed load still counts as done and is not retried on the
    // next call.
    slot.emplace();
    slot->ReadAsset("Data/VarietyParam");
  }
  return *slot;
}

void VarietyParam::ReadAsset(const std::string& path) {
  auto doc = eng::AssetStore::instance().ReadJson(path);
  if (!doc) {
    eng::Log::Warning("VarietyParam loading failed: " + path);
    return;
  }
  // Lookups by name on a non-object find nothing, so without this check such an asset would pass
  // silently as all defaults.
  if (!doc->is_object()) {
    eng::Log::Warning("Tuning asset " + path + ".json is not a JSON object");
    return;
  }
  const std::string file = path + ".json";
#define VARIETY_PARAM_READ(type, name, init) ReadField(*doc, #name, name, file);
  VARIETY_PARAM_FIELDS(VARIETY_PARAM_READ)
#undef VARIETY_PARAM_READ
}

std::string VarietyParam::SaveDataCryptoKey() {
  return Settings::instance().Get("SaveDataCryptoKey", "");
}
std::string VarietyParam::BackupDataCryptoKey() {
  return Settings::instance().Get("BackupDataCryptoKey", "");
}
std::string VarietyParam::PvPApiBasicAuthUser() {
  return Settings::instance().Get("PvPApiBasicAuthUser", "");
}
std::string VarietyParam::PvPApiBasicAuthPassword() {
  return Settings::instance().Get("PvPApiBasicAuthPassword", "");
}

// The setting is a JSON list of {"name", "baseUrl", "production"}; entries of another form are skipped.
std::vector<Network::Server::Host> VarietyParam::PvPServerHosts() {
  std::vector<Network::Server::Host> hosts;
  // The limits bound the size and nesting of the text. The "[]" fallback parses to an empty list
  // and so gives no warning.
  auto parsed =
      eng::codec::JsonReader::Parse(Settings::instance().Get("PvPServerHosts", "[]"), "the setting PvPServerHosts",
                                    {Settings::MaxFileBytes, JsonFile::DefaultMaxDepth});
  if (!parsed || !parsed->is_array()) {
    eng::Log::Warning("The setting PvPServerHosts is not a list of hosts");
    return hosts;
  }
  for (const auto& h : *parsed) {
    if (!h.is_object()) continue;
    Network::Server::Host host;
    auto name = h.find("name"), url = h.find("baseUrl"), production = h.find("production");
    if (name == h.end() || !name->is_string() || url == h.end() || !url->is_string()) continue;
    host.name = name->get<std::string>();
    host.baseUrl = url->get<std::string>();
    // Only a JSON true counts: a missing value, the string "true" or the number 1 all give false.
    host.production = production != h.end() && production->is_boolean() && production->get<bool>();
    hosts.push_back(std::move(host));
  }
  return hosts;
}
