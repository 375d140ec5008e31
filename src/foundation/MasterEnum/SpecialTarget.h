/*
 * Tells whether a special is aimed at enemy or self.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SpecialTarget : int32_t { None = 0, Enemy = 1, MySelf = 2, MaxNum = 3 };

}  // namespace MasterEnum
