#pragma once
// The dragon-status helper of Utility that reads the master data.
#include <array>
#include <cstdint>

namespace MasterData {
class DragonRace;
}

namespace Utility {
// The six status rises of holding `treasureNum` treasures of a race (HP … SPD): per status the rise
// of the race's favoured level (none for Normal and Weakened) times the count.
std::array<int32_t, 6> MakeTreasureBonusStatusValues(const MasterData::DragonRace& raceData, int32_t treasureNum);
}  // namespace Utility
