#pragma once
#include <cstdint>

namespace MasterEnum {

// 922 ids, EventBattle_ + the code (1..922) as value; carried as values from the data.
enum class EventBattle : int32_t { None = 0, MaxNum = 923 };

}  // namespace MasterEnum
