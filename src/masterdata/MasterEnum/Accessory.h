#pragma once
#include <cstdint>

namespace MasterEnum {

// Accessory_0001..Accessory_0099 are 1..99; carried as values from the data.
enum class Accessory : int32_t {
  None = 0,
  MaxNum = 100,
};

}  // namespace MasterEnum
