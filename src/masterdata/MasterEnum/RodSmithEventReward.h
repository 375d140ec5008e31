#pragma once
#include <cstdint>

namespace MasterEnum {

// No None; the rod-smith steps are read by position, not by id.
enum class RodSmithEventReward : int32_t { RodSmithEventReward_0001 = 1, MaxNum = 2 };

}  // namespace MasterEnum
