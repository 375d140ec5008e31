#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AICondSubject : int32_t { None = 0, MySelf = 1, Enemy = 2, MaxNum = 3 };

}  // namespace MasterEnum
