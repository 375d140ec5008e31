#pragma once
#include <cstdint>

namespace MasterEnum {

// 72 ids, MapSpecial_ + level digit and row number (1001..1021, 2001..2030, 3001..3021) as value;
// carried as values from the data.
enum class MapSpecial : int32_t { None = 0, MaxNum = 3022 };

}  // namespace MasterEnum
