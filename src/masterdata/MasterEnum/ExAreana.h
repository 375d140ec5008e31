#pragma once
#include <cstdint>

namespace MasterEnum {

// 18 ids, ExAreana_ + the code (1..18) as value; carried as values from the data.
enum class ExAreana : int32_t { None = 0, MaxNum = 19 };

}  // namespace MasterEnum
