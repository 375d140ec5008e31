#pragma once
#include <cstdint>

namespace MasterEnum {

// 1504 ids, PvPReward_ + the code (1..1504) as value; carried as values from the data.
enum class PvPReward : int32_t { None = 0, MaxNum = 1505 };

}  // namespace MasterEnum
