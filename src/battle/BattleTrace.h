#pragma once
// What happened in a battle, tick by tick (actions, hits, effects, phase changes), so that two runs
// can be compared line by line to find where they part. Off unless asked for: lines cost allocations.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Battle {

class BattleTrace {
 public:
  bool enabled = false;
  std::vector<std::string> lines;

  void Add(int32_t tick, std::string_view line);
};

}  // namespace Battle
