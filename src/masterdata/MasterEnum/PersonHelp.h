#pragma once
#include <cstdint>

namespace MasterEnum {

// 157 ids, PersonHelp_ + the code (1..157) as value; carried as values from the data.
enum class PersonHelp : int32_t { None = 0, MaxNum = 158 };

}  // namespace MasterEnum
