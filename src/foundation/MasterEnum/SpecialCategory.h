/*
 * Ids for categories of special: five attack forms at 1 to 5, then Buff and Heal.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SpecialCategory : int32_t {
  None = 0,
  FangAttack = 1,
  BreathAttack = 2,
  BeamAttack = 3,
  EarthQuake = 4,
  ThunderAttack = 5,
  Buff = 6,
  Heal = 7,
  MaxNum = 8,
};

}  // namespace MasterEnum
