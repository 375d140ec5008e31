#pragma once
#include <cstdint>

namespace MasterEnum {

// 105 ids, Tips_ + four digits: kind x 100 + number; carried as values from the data.
enum class Tips : int32_t { None = 0, MaxNum = 320 };

}  // namespace MasterEnum
