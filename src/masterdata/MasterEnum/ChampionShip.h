#pragma once
#include <cstdint>

namespace MasterEnum {

// 51 ids, ChampionShip_ + the code (1..51) as value; carried as values from the data.
enum class ChampionShip : int32_t { None = 0, MaxNum = 52 };

}  // namespace MasterEnum
