#pragma once
#include <cstdint>

namespace MasterEnum {

// 168 ids, PVPDRAGON_ + the code (11..7063) as value; carried as values from the data.
enum class PvPDragonData : int32_t { None = 0, MaxNum = 7064 };

}  // namespace MasterEnum
