#pragma once
#include <cstdint>

namespace MasterEnum {

// 49 ids, MapCave_ + level digit and row number (1001..1007, 2001..2014, 3002..3028) as value;
// the adventure result treats the one named cave specially. The others are carried as values from the data.
enum class MapCave : int32_t { None = 0, MapCave_Morshmydeath = 3001, MaxNum = 3029 };

}  // namespace MasterEnum
