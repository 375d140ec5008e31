#pragma once
#include <cstdint>

namespace MasterEnum {

// 229 ids, Special_ + the code as value (11..763); carried as values from the data.
enum class Special : int32_t {
  None = 0,
  MaxNum = 764,
};

}  // namespace MasterEnum
