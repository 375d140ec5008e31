/*
 * Stats a buff can name, numbered 1 to 6, CRI last.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class BuffST : int32_t { None = 0, POW = 1, HIT = 2, DEF = 3, AVO = 4, SPD = 5, CRI = 6, MaxNum = 7 };

}  // namespace MasterEnum
