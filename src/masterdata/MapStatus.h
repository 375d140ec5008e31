#pragma once
#include <array>

#include "foundation/MasterEnum/MapStatus.h"
#include "masterdata/MapLevelSet.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The status growth of a Cave map of the level: multipliers of the dragon's six growth values.
#define MASTER_COLUMNS_MapStatus(C) \
  C(MasterEnum::MapStatus, id)      \
  C(int32_t, value)                 \
  C(int32_t, level)                 \
  C(int32_t, inLevelID)             \
  C(float, HP)                      \
  C(float, POW)                     \
  C(float, HIT)                     \
  C(float, DEF)                     \
  C(float, AVO)                     \
  C(float, SPD)                     \
  C(int32_t, timeCost)              \
  C(int32_t, moneyCost)             \
  C(int32_t, rate)                  \
  C(int32_t, releaseVer)

class MapStatus : public MapLevelTable<MapStatus> {
  MASTER_RECORD(MapStatus, MASTER_COLUMNS_MapStatus)
  MASTER_TABLE(MapStatus, MasterEnum::MapStatus, id)

 public:
  using MapLevelTable<MapStatus>::Select;

  // The six multipliers in status order HP, POW, HIT, DEF, AVO, SPD.
  const std::array<float, 6>& growRates() const { return growRates_; }

  // Also sets the growth rates.
  static void Preprocess();

 private:
  std::array<float, 6> growRates_{};
};
MASTER_TABLE_ALIAS(MapStatus)

}  // namespace MasterData
