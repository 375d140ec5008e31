#pragma once
#include <cstdint>

namespace MasterEnum {

// 124 ids, Achievement_ + four digits: kind x 100 + level (101..1507); carried as values from the data.
enum class Achievement : int32_t { None = 0, MaxNum = 1508 };

}  // namespace MasterEnum
