#pragma once
#include <vector>

#include "foundation/MasterEnum/MapSpecial.h"
#include "foundation/MasterEnum/Special.h"
#include "masterdata/MapLevelSet.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A special that a Special map of the level can teach. The thousands digit of the id is the map level; timeCost and
// moneyCost add to the duration and price of the map adventure.
#define MASTER_COLUMNS_MapSpecial(C) \
  C(MasterEnum::MapSpecial, id)      \
  C(int32_t, value)                  \
  C(int32_t, level)                  \
  C(int32_t, inLevelID)              \
  C(MasterEnum::Special, special)    \
  C(int32_t, timeCost)               \
  C(int32_t, moneyCost)              \
  C(int32_t, rate)                   \
  C(int32_t, releaseVer)

class MapSpecial : public MapLevelTable<MapSpecial> {
  MASTER_RECORD(MapSpecial, MASTER_COLUMNS_MapSpecial)
  MASTER_TABLE(MapSpecial, MasterEnum::MapSpecial, id)

 public:
  using MapLevelTable<MapSpecial>::Select;
};
MASTER_TABLE_ALIAS(MapSpecial)

}  // namespace MasterData
