#pragma once
#include <cstdint>

namespace MasterEnum {

// 147 ids, Bskill_ + the code (kind x 100 + level) as value; carried as values from the data.
enum class BSkill : int32_t {
  None = 0,
  MaxNum = 1502,
};

}  // namespace MasterEnum
