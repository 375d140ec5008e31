#pragma once
#include <cstdint>

namespace MasterEnum {

// 41 ids, Race_ + the code as value (101..1701); carried as values from the data.
enum class DragonRace : int32_t {
  None = 0,
  MaxNum = 1702,
};

}  // namespace MasterEnum
