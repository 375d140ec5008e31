/*
 * Ids for a special's extra effect; the three HPRateDmg steps are consecutive, 2 to 4.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SpecialExEffect : int32_t {
  None = 0,
  MissHit = 1,
  HPRateDmg1 = 2,
  HPRateDmg2 = 3,
  HPRateDmg3 = 4,
  SPDBaseDmg = 5,
  Drain = 6,
  AddCRI = 7,
  IgnoreDEF = 8,
  ExDmgGround = 9,
  ExDmgFlying = 10,
  MaxNum = 11,
};

}  // namespace MasterEnum
