/*
 * Ids for an episode's play condition: battle result or map use.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class EpiPlayCond : int32_t { None = 0, EpiPlayCond_BattleResult = 1, EpiPlayCond_UseMap = 2, MaxNum = 3 };

}  // namespace MasterEnum
