#include "foundation/DataDict.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Network {

namespace {

using Json = nlohmann::ordered_json;

// The value under `key` when it has the wanted kind; otherwise logs why and gives none.
const Json* Find(const Json& object, std::string_view read, std::string_view key, std::string_view wanted,
                 bool (*fits)(const Json&)) {
  const std::string failed = "Failed " + std::string(read) + ": " + std::string(key);
  const auto it = object.is_object() ? object.find(key) : object.end();
  if (it == object.end()) {
    eng::Log::Warning(failed + " is not found");
    return nullptr;
  }
  if (fits(*it)) return &*it;
  eng::Log::Warning(failed + (it->is_null() ? " is null" : " is not " + std::string(wanted) + ": " + it->type_name()));
  return nullptr;
}

}  // namespace

DataDict::DataDict(const Json& object) : object_(&object) {}

int32_t DataDict::GetInt(std::string_view key) const {
  const Json* value = Find(*object_, "GetInt", key, "double", [](const Json& v) { return v.is_number(); });
  if (!value) return 0;
  const double number = value->get<double>();
  if (std::isnan(number)) return 0;
  if (number <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (number >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(number);
}

std::optional<std::string> DataDict::GetString(std::string_view key) const {
  const Json* value = Find(*object_, "GetString", key, "string", [](const Json& v) { return v.is_string(); });
  if (!value) return std::nullopt;
  return value->get<std::string>();
}

std::optional<DataDict> DataDict::GetDict(std::string_view key) const {
  const Json* value = Find(*object_, "GetDict", key, "dictionary", [](const Json& v) { return v.is_object(); });
  if (!value) return std::nullopt;
  return DataDict(*value);
}

}  // namespace Network
