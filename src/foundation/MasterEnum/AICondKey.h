#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AICondKey : int32_t { None = 0, HP = 1, HPAbs = 2, SE = 3, SEK = 4, SPReady = 5, MaxNum = 6 };

}  // namespace MasterEnum
