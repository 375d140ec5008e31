/*
 * Ids for item categories, 1 to 10; NotSpecific is a value of its own, distinct from None, which
 * is 0.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class ItemCategory : int32_t {
  None = 0,
  ItemCategory_Food = 1,
  ItemCategory_Special = 2,
  ItemCategory_Ability = 3,
  ItemCategory_Present = 4,
  ItemCategory_Map = 5,
  ItemCategory_Contract = 6,
  ItemCategory_Accessory = 7,
  ItemCategory_Currency = 8,
  ItemCategory_Treasure = 9,
  ItemCategory_NotSpecific = 10,
  MaxNum = 11,
};

}  // namespace MasterEnum
