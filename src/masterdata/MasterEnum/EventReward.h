#pragma once
#include <cstdint>

namespace MasterEnum {

// 143 ids, EventReward_ + the code (1..143) as value; carried as values from the data.
enum class EventReward : int32_t { None = 0, MaxNum = 144 };

}  // namespace MasterEnum
