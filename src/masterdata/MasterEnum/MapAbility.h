#pragma once
#include <cstdint>

namespace MasterEnum {

// 84 ids, MapAbility_ + level digit and row number (1001..1024, 2001..2033, 3001..3027) as value;
// carried as values from the data.
enum class MapAbility : int32_t { None = 0, MaxNum = 3028 };

}  // namespace MasterEnum
