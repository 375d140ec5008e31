#pragma once
#include <cstdint>

namespace MasterEnum {

// 311 ids numbered 1..311 in declaration order (not their code); carried as values from the data.
enum class Enemy : int32_t { None = 0, MaxNum = 312 };

}  // namespace MasterEnum
