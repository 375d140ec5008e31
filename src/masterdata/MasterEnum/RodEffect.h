#pragma once
#include <cstdint>

namespace MasterEnum {

// RodEffect_0001..RodEffect_0062 are 1..62; carried as values from the data.
enum class RodEffect : int32_t {
  None = 0,
  MaxNum = 63,
};

}  // namespace MasterEnum
