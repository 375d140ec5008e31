#pragma once
// Typed reads of a parsed JSON object from outside (a match-server reply, a team record): a missing,
// null or mistyped value is logged and reads as 0 or none.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Network {

class DataDict {
 public:
  // Refers to `object`, which outlives the reader; anything but an object reads as empty.
  explicit DataDict(const nlohmann::ordered_json& object);

  // The number truncated toward zero and kept within the int32 range.
  int32_t GetInt(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<DataDict> GetDict(std::string_view key) const;

 private:
  const nlohmann::ordered_json* object_;
};

}  // namespace Network
