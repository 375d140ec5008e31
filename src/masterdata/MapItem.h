#pragma once
#include <vector>

#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/MapItem.h"
#include "masterdata/MapLevelSet.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An item found in a Cave map of the level. The thousands digit of the id is the map level; timeCost and moneyCost add
// to the duration and price of the map adventure.
#define MASTER_COLUMNS_MapItem(C) \
  C(MasterEnum::MapItem, id)      \
  C(int32_t, value)               \
  C(int32_t, level)               \
  C(int32_t, inLevelID)           \
  C(MasterEnum::Item, item)       \
  C(int32_t, timeCost)            \
  C(int32_t, moneyCost)           \
  C(int32_t, rate)                \
  C(int32_t, releaseVer)

class MapItem : public MapLevelTable<MapItem> {
  MASTER_RECORD(MapItem, MASTER_COLUMNS_MapItem)
  MASTER_TABLE(MapItem, MasterEnum::MapItem, id)

 public:
  using MapLevelTable<MapItem>::Select;
};
MASTER_TABLE_ALIAS(MapItem)

}  // namespace MasterData
