/*
 * Ids for the changes growth can bring to a dragon. The six stat rises (1 to 6) and the six stat
 * falls (16 to 21) keep the same order, so a fall is its rise plus 15: PowUP 2, PowDown 17.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class DragonGrowthEvent : int32_t {
  None = 0,
  DragonGrowthEvent_HpUP = 1,
  DragonGrowthEvent_PowUP = 2,
  DragonGrowthEvent_HitUP = 3,
  DragonGrowthEvent_DefUP = 4,
  DragonGrowthEvent_AvoUP = 5,
  DragonGrowthEvent_SpdUP = 6,
  DragonGrowthEvent_AbiLvUP1 = 7,
  DragonGrowthEvent_AbiLvUP2 = 8,
  DragonGrowthEvent_AbiAllUP1 = 9,
  DragonGrowthEvent_AbiAllUP2 = 10,
  DragonGrowthEvent_SpLvUP1 = 11,
  DragonGrowthEvent_SpLvUP2 = 12,
  DragonGrowthEvent_SpAllUP1 = 13,
  DragonGrowthEvent_SpAllUP2 = 14,
  DragonGrowthEvent_TurnUP = 15,
  DragonGrowthEvent_HpDown = 16,
  DragonGrowthEvent_PowDown = 17,
  DragonGrowthEvent_HitDown = 18,
  DragonGrowthEvent_DefDown = 19,
  DragonGrowthEvent_AvoDown = 20,
  DragonGrowthEvent_SpdDown = 21,
  MaxNum = 22,
};

}  // namespace MasterEnum
