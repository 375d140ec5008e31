/*
 * Sorts specials into attack, buff and heal, numbered 1 to 3.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class SpecialKind : int32_t { None = 0, Attack = 1, Buff = 2, Heal = 3, MaxNum = 4 };

}  // namespace MasterEnum
