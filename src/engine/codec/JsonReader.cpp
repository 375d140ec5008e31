#include "engine/codec/JsonReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace eng::codec {

namespace {

struct TooDeep {};

// Where a parse stopped, as a person finds it in an editor.
std::string Position(std::string_view text, size_t byte) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i + 1 < std::min(byte, text.size()); ++i) {
    column = text[i] == '\n' ? 1 : column + 1;
    line += text[i] == '\n' ? 1 : 0;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Result<nlohmann::json> JsonReader::Parse(std::string_view text, std::string_view subject, const Limits& limits) {
  const std::string who(subject);
  if (text.size() > limits.maxBytes) {
    return Failure{who + " is larger than " + std::to_string(limits.maxBytes) + " bytes"};
  }
  const int maxDepth = limits.maxDepth;
  // `depth` counts the containers already open around the one that starts.
  const auto depthCheck = [maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= maxDepth) throw TooDeep{};
    return true;
  };
  try {
    return nlohmann::json::parse(text, depthCheck, true, /*ignore_comments=*/true);
  } catch (const TooDeep&) {
    return Failure{who + " is nested deeper than " + std::to_string(maxDepth) + " levels"};
  } catch (const nlohmann::json::parse_error& e) {
    return Failure{who + " is not valid JSON at " + Position(text, e.byte)};
  } catch (const nlohmann::json::exception&) {
    // The library's other messages quote the offending text.
    return Failure{who + " holds a number out of range"};
  }
}

}  // namespace eng::codec
