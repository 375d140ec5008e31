#pragma once
#include <cstdint>

namespace MasterEnum {

// 282 ids, Ability_ + the code as value (11..943); carried as values from the data.
enum class Ability : int32_t {
  None = 0,
  MaxNum = 944,
};

}  // namespace MasterEnum
