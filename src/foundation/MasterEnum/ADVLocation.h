#pragma once
#include <cstdint>

namespace MasterEnum {

enum class ADVLocation : int32_t {
  None = 0,
  HP = 1,
  POW = 2,
  HIT = 3,
  DEF = 4,
  AVO = 5,
  SPD = 6,
  Rare1 = 7,
  Rare2 = 8,
  Rare3 = 9,
  Tutorial = 10,
  MaxNum = 11,
};

}  // namespace MasterEnum
