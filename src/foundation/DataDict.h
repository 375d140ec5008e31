#pragma once
// Typed reads of a parsed JSON object from outside (a match-server reply, a team record): a missing,
// null or mistyped value is logged and reads as 0, none, false or the zero date. A value of a kind
// that leaves nothing to read from (a dictionary or a list that is something else) throws DataError.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sys/DateTime.h"

namespace Network {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataDict {
 public:
  // Refers to `object`, which outlives the reader; anything but an object reads as empty.
  explicit DataDict(const nlohmann::ordered_json& object);

  // The number truncated toward zero and kept within the int32 range.
  int32_t GetInt(std::string_view key) const;
  int64_t GetLong(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  // An empty list reads as an empty dictionary; a list with elements as none.
  std::optional<DataDict> GetDict(std::string_view key) const;
  // The list itself; none when missing or null.
  const nlohmann::ordered_json* GetArray(std::string_view key) const;
  std::optional<std::vector<int32_t>> GetIntArray(std::string_view key) const;
  // A round-trip date text ("…+09:00", "…Z" or no zone), in the reader's local time.
  eng::sys::DateTime GetDate(std::string_view key) const;

  const nlohmann::ordered_json& data() const { return *object_; }

 private:
  const nlohmann::ordered_json* object_;
};

}  // namespace Network
