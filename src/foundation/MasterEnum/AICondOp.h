#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AICondOp : int32_t { None = 0, LT = 1, LTEQ = 2, EQ = 3, GTEQ = 4, GT = 5, MaxNum = 6 };

}  // namespace MasterEnum
