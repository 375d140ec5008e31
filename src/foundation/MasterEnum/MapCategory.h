/*
 * Ids for map categories; MapCategoryName turns them into log text.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class MapCategory : int32_t {
  None = 0,
  Cave = 1,
  Special = 2,
  Ability = 3,
  MaxNum = 4,
};

}  // namespace MasterEnum
