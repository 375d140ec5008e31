/*
 * Works out the six status rises that a race's treasures give, by picking a tuning list for each
 * status from the race's favoured level there. Race levels, tuning lists and result share one
 * index order, so all of them have to change together.
 */
#include "masterdata/UtilityStatus.h"

#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"

std::array<int32_t, 6> Utility::MakeTreasureBonusStatusValues(const MasterData::DragonRace& raceData,
                                                              int32_t treasureNum) {
  std::array<int32_t, 6> bonus{};
  if (treasureNum == 0) return bonus;
  const VarietyParam& param = VarietyParam::instance();
  for (size_t i = 0; i < bonus.size(); ++i) {
    const std::vector<int32_t>* rise = nullptr;
    switch (raceData.favoredLevels()[i]) {
      case FavoredStatusLevel::Blessed: rise = &param.TreasureBlessedStatusRiseValues; break;
      case FavoredStatusLevel::Gifted: rise = &param.TreasureGiftedGoodStatusRiseValues; break;
      case FavoredStatusLevel::Favored: rise = &param.TreasureFavoredStatusRiseValues; break;
      // The pointer stays null for other levels, which leaves the rise at 0. A Blessed status with
      // a tuned rise of 3 and 4 treasures gets 12.
      default: break;
    }
    // A tuning list shorter than six gives no rise for the statuses it lacks.
    if (rise != nullptr && i < rise->size()) bonus[i] = treasureNum * (*rise)[i];
  }
  return bonus;
}
