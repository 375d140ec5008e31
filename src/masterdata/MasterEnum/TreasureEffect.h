/*
 * Numbers the treasure effects 1 to 4 without gaps, with 0 for none.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class TreasureEffect : int32_t {
  None = 0,
  TreasureEffect_0001 = 1,
  TreasureEffect_0002 = 2,
  TreasureEffect_0003 = 3,
  TreasureEffect_0004 = 4,
  MaxNum = 5,
};

}  // namespace MasterEnum
