#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AILogicalOp : int32_t { None = 0, AND = 1, OR = 2, MaxNum = 3 };

}  // namespace MasterEnum
