#pragma once
#include <cstdint>

namespace MasterEnum {

// 68 ids; Rod_0201..Rod_0226 are 41..66, others the code. Carried as values from the data.
enum class Rod : int32_t {
  None = 0,
  Rod_0001 = 1,
  MaxNum = 10000,
};

}  // namespace MasterEnum
