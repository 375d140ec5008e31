/*
 * Keeps string settings in a map that Refresh rebuilds from the settings store and GetString
 * reads; before the first Refresh a lookup finds nothing.
 */
#include "services/RemoteSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/ProcessStatic.h"
#include "services/JsonFile.h"
#include "services/Settings.h"

RemoteSettings& RemoteSettings::instance() {
  static eng::ProcessStatic<RemoteSettings> remote;
  return *remote;
}

std::optional<std::string> RemoteSettings::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void RemoteSettings::Refresh() {
  auto object =
      eng::codec::JsonReader::Parse(Settings::instance().GetObjectText("RemoteSettings"), "the setting RemoteSettings",
                                    {Settings::MaxFileBytes, JsonFile::DefaultMaxDepth});
  // Cleared before the check, so a failed parse or a non-object leaves no old values behind;
  // `Updated` is then not raised.
  values_.clear();
  if (!object || !object->is_object()) return;
  for (auto& [key, value] : object->items()) {
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
  if (!values_.empty()) Updated.Invoke();
}
