#pragma once
#include <cstdint>

namespace MasterEnum {

// Bits: a rod keeps the trigger types of its effects or-ed together.
enum class RodTriggerType : int32_t {
  None = 0,
  Instant = 1,
  Specific = 2,
  Dead = 4,
  MaxNum = 5,
};

}  // namespace MasterEnum
