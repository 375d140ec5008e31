/*
 * Accessory category ids: 0 is None, MaxNum one past the last.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AcceCategory : int32_t {
  None = 0,
  Head = 1,
  Body = 2,
  Side = 3,
  Body2 = 4,
  Side2 = 5,
  MaxNum = 6,
};

}  // namespace MasterEnum
