#pragma once
#include <cstdint>

namespace MasterEnum {

// 347 ids, AI_ + the code as value; carried as values from the data.
enum class AIPlan : int32_t {
  None = 0,
  MaxNum = 19999905,
};

}  // namespace MasterEnum
