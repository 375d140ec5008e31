/*
 * Finer ids for foods, with separate single and All level-up values.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class ItemSubCategory : int32_t {
  None = 0,
  ADVFood = 1,
  SkillResetFood = 2,
  ABILvUpFood = 3,
  AllABILvUpFood = 4,
  SPLvUpFood = 5,
  AllSPLvUpFood = 6,
  MaxNum = 7,
};

}  // namespace MasterEnum
