#pragma once
#include <cstdint>

namespace MasterEnum {

// One row per PvP rank; no None: row 0 is the reward of rank 0.
enum class PvPRankReward : int32_t {
  PvPRankReward_0000 = 0,
  PvPRankReward_0001 = 1,
  PvPRankReward_0002 = 2,
  PvPRankReward_0003 = 3,
  PvPRankReward_0004 = 4,
  PvPRankReward_0005 = 5,
  PvPRankReward_0006 = 6,
  PvPRankReward_0007 = 7,
  MaxNum = 8,
};

}  // namespace MasterEnum
