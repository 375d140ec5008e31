#pragma once
#include <cstdint>

namespace MasterEnum {

// 1782 ids, Story_ + six digits: episode x 100 + line number (101..71015); carried as values from the data.
enum class Story : int32_t { None = 0, MaxNum = 71016 };

}  // namespace MasterEnum
