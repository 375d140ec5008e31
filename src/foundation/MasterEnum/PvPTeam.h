#pragma once
#include <cstdint>

namespace MasterEnum {

// 56 ids, PVPTEAM_ + the code (1..76, with gaps) as value, no None; the others are
// carried as values from the data.
enum class PvPTeam : int32_t { PVPTEAM_0001 = 1, MaxNum = 77 };

}  // namespace MasterEnum
