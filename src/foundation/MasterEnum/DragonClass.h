/*
 * Splits dragons into ground and flying; 0 stands for neither.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class DragonClass : int32_t { None = 0, Ground = 1, Flying = 2, MaxNum = 3 };

}  // namespace MasterEnum
