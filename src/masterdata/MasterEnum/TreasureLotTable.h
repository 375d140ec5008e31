#pragma once
#include <cstdint>

namespace MasterEnum {

// TreasureLotTable_0001..TreasureLotTable_0030 are 1..30; carried as values from the data.
enum class TreasureLotTable : int32_t {
  None = 0,
  MaxNum = 31,
};

}  // namespace MasterEnum
