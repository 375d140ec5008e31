#pragma once
#include <cstdint>

namespace MasterEnum {

// RaceCategory_0001..RaceCategory_0017 are 1..17; carried as values from the data.
enum class DragonRaceCategory : int32_t {
  None = 0,
  MaxNum = 18,
};

}  // namespace MasterEnum
