#include "engine/assets/Asset.h"

#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Filled during static initialisation and never reset: registrations are part of the program.
std::map<std::string, const AssetType*, std::less<>>& Types() {
  static std::map<std::string, const AssetType*, std::less<>> types;
  return types;
}
}  // namespace

bool AssetTypes::Register(const AssetType& type) {
  auto [it, inserted] = Types().emplace(type.name, &type);
  if (!inserted && it->second != &type) Log::Error("Asset type registered twice: " + type.name);
  return inserted;
}

const AssetType* AssetTypes::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

bool Asset::Read(const nlohmann::json&, std::string& error) {
  error = "this kind of asset has no JSON form";
  return false;
}

}  // namespace eng
