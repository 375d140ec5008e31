#pragma once
#include <cstdint>

namespace MasterEnum {

// StComment_0001..StComment_0075 are 1..75; carried as values from the data.
enum class StComment : int32_t {
  None = 0,
  MaxNum = 76,
};

}  // namespace MasterEnum
