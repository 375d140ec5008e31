#pragma once
#include <vector>

#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/MapAbility.h"
#include "masterdata/MapLevelSet.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An ability that an Ability map of the level can teach. The thousands digit of the id is the map level; timeCost and
// moneyCost add to the duration and price of the map adventure.
#define MASTER_COLUMNS_MapAbility(C) \
  C(MasterEnum::MapAbility, id)      \
  C(int32_t, value)                  \
  C(int32_t, level)                  \
  C(int32_t, inLevelID)              \
  C(MasterEnum::Ability, ability)    \
  C(int32_t, timeCost)               \
  C(int32_t, moneyCost)              \
  C(int32_t, rate)                   \
  C(int32_t, releaseVer)

class MapAbility : public MapLevelTable<MapAbility> {
  MASTER_RECORD(MapAbility, MASTER_COLUMNS_MapAbility)
  MASTER_TABLE(MapAbility, MasterEnum::MapAbility, id)

 public:
  using MapLevelTable<MapAbility>::Select;
};
MASTER_TABLE_ALIAS(MapAbility)

}  // namespace MasterData
