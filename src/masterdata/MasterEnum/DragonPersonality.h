#pragma once
#include <cstdint>

namespace MasterEnum {

// Personality_0001..Personality_0025 are 1..25; carried as values from the data.
enum class DragonPersonality : int32_t {
  None = 0,
  MaxNum = 26,
};

}  // namespace MasterEnum
