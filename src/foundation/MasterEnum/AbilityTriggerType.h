#pragma once
#include <cstdint>

namespace MasterEnum {

enum class AbilityTriggerType : int32_t { None = 0, Permanence = 1, BattleStart = 2, Other = 3, MaxNum = 4 };

}  // namespace MasterEnum
