#pragma once
#include <cstdint>

namespace MasterEnum {

// 60 ids, MapStatus_ + level digit and row number (1001..1020, 2001..2020, 3001..3020) as value;
// carried as values from the data.
enum class MapStatus : int32_t { None = 0, MaxNum = 3021 };

}  // namespace MasterEnum
