#include "foundation/DataDict.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/sys/Parse.h"

namespace Network {

namespace {

using Json = nlohmann::ordered_json;
using eng::sys::DateTime;

// The value under `key` when it is there and not null; otherwise logs why and gives none.
const Json* Find(const Json& object, std::string_view read, std::string_view key) {
  const auto it = object.is_object() ? object.find(key) : object.end();
  if (it != object.end() && !it->is_null()) return &*it;
  eng::Log::Error("Failed " + std::string(read) + ": " + std::string(key) +
                  (it == object.end() ? " is not found" : " is null"));
  return nullptr;
}

// As Find, and of the wanted kind; another kind is logged and gives none.
const Json* FindKind(const Json& object, std::string_view read, std::string_view key, std::string_view wanted,
                     bool (Json::*fits)() const noexcept) {
  const Json* value = Find(object, read, key);
  if (!value || ((*value).*fits)()) return value;
  eng::Log::Error("Failed " + std::string(read) + ": " + std::string(key) + " is not " + std::string(wanted) + ": " +
                  value->type_name());
  return nullptr;
}

template <class Int>
Int Truncated(double number) {
  if (std::isnan(number)) return 0;
  if (number <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (number >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(number);
}

// "2024-05-10T12:00:00.120+09:00", "…Z" or no zone; none for anything else.
std::optional<DateTime> ParseRoundTripDate(const std::string& t) {
  if (t.size() < 19) return std::nullopt;
  auto number = [&](size_t at, size_t length) { return eng::sys::Parse::Int32(t.substr(at, length)); };
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return std::nullopt;
  const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
  const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DateTime::DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59 || *hour < 0 ||
      *minute < 0 || *second < 0) {
    return std::nullopt;
  }
  size_t at = 19;
  int64_t fraction = 0;
  if (at < t.size() && t[at] == '.') {
    int64_t scale = 1'000'000;
    for (++at; at < t.size() && t[at] >= '0' && t[at] <= '9'; ++at) {
      if (scale > 0) fraction += (t[at] - '0') * scale;
      scale /= 10;
    }
  }
  DateTime date = DateTime(*year, *month, *day, *hour, *minute, *second).AddTicks(fraction);
  if (at == t.size()) return date;
  if (t.substr(at) == "Z") return DateTime::SpecifyKind(date, eng::sys::DateTimeKind::Utc).ToLocalTime();
  if (t.size() - at != 6 || (t[at] != '+' && t[at] != '-') || t[at + 3] != ':') return std::nullopt;
  const auto offsetHours = number(at + 1, 2), offsetMinutes = number(at + 4, 2);
  if (!offsetHours || !offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
  const int64_t offset = (int64_t{*offsetHours} * 60 + *offsetMinutes) * eng::sys::TimeSpan::TicksPerMinute;
  const int64_t utc = date.Ticks() - (t[at] == '+' ? offset : -offset);
  if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
  return DateTime(utc, eng::sys::DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

DataDict::DataDict(const Json& object) : object_(&object) {}

int32_t DataDict::GetInt(std::string_view key) const {
  const Json* value = FindKind(*object_, "GetInt", key, "double", &Json::is_number);
  return value ? Truncated<int32_t>(value->get<double>()) : 0;
}

int64_t DataDict::GetLong(std::string_view key) const {
  const Json* value = FindKind(*object_, "GetLong", key, "double", &Json::is_number);
  return value ? Truncated<int64_t>(value->get<double>()) : 0;
}

std::optional<std::string> DataDict::GetString(std::string_view key) const {
  const Json* value = FindKind(*object_, "GetString", key, "string", &Json::is_string);
  if (!value) return std::nullopt;
  return value->get<std::string>();
}

bool DataDict::GetBool(std::string_view key) const {
  const Json* value = FindKind(*object_, "GetBool", key, "bool", &Json::is_boolean);
  return value && value->get<bool>();
}

std::optional<DataDict> DataDict::GetDict(std::string_view key) const {
  static const Json kEmpty = Json::object();
  const Json* value = Find(*object_, "GetDict", key);
  if (!value) return std::nullopt;
  if (value->is_object()) return DataDict(*value);
  if (!value->is_array()) throw DataError("GetDict: " + std::string(key) + " is " + value->type_name());
  // Servers send an empty dictionary as an empty list.
  if (value->empty()) return DataDict(kEmpty);
  eng::Log::Error("Failed GetDict: " + std::string(key) + " is not dict: " + value->type_name());
  return std::nullopt;
}

const Json* DataDict::GetArray(std::string_view key) const {
  const Json* value = Find(*object_, "GetArray", key);
  if (value && !value->is_array()) throw DataError("GetArray: " + std::string(key) + " is " + value->type_name());
  return value;
}

std::optional<std::vector<int32_t>> DataDict::GetIntArray(std::string_view key) const {
  const Json* list = GetArray(key);
  if (!list) return std::nullopt;
  std::vector<int32_t> numbers;
  numbers.reserve(list->size());
  for (const Json& element : *list) {
    if (!element.is_number()) throw DataError("GetIntArray: " + std::string(key) + " holds " + element.type_name());
    numbers.push_back(Truncated<int32_t>(element.get<double>()));
  }
  return numbers;
}

DateTime DataDict::GetDate(std::string_view key) const {
  const Json* value = FindKind(*object_, "GetDate", key, "string", &Json::is_string);
  if (!value) return DateTime();
  const auto& text = value->get_ref<const std::string&>();
  if (const auto date = ParseRoundTripDate(text)) return *date;
  eng::Log::Error("Failed GetDate: " + std::string(key) + " couldn't parse: " + text);
  return DateTime();
}

}  // namespace Network
