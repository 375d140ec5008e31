#pragma once
// The keys of a record's dictionary form in the order it writes them, and the dragon's order, which
// the match server and every client read.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sample {

inline std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// clang-format off
inline const std::vector<std::string> kDragonDictionaryKeys = {
    "id", "rank", "name", "contractTurn", "race", "personality", "battleResult", "prize",
    "HP", "POW", "HIT", "DEF", "AVO", "SPD",
    "abi0", "abi1", "abi2", "abi3", "sp0", "sp1", "sp2",
    "ai", "contractPeriod", "recontractNum", "treasureNum", "contractDate"};
// clang-format on

}  // namespace sample
