#pragma once
#include <cstdint>

namespace MasterEnum {

// 68 ids, MapItem_ + level digit and row number (1001..1020, 2001..2021, 3001..3027) as value;
// carried as values from the data.
enum class MapItem : int32_t { None = 0, MaxNum = 3028 };

}  // namespace MasterEnum
