#pragma once
#include "foundation/MasterEnum/MapBalloon.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The balloons of a map adventure by map category and level; the columns mean what the like-named
// columns of an adventure course mean.
#define MASTER_COLUMNS_MapBalloon(C)   \
  C(MasterEnum::MapBalloon, id)        \
  C(int32_t, value)                    \
  C(MasterEnum::MapCategory, category) \
  C(int32_t, level)                    \
  C(int32_t, balGoldN)                 \
  C(int32_t, balGoldR)                 \
  C(int32_t, balMinNum)                \
  C(int32_t, balMaxNum)                \
  C(int32_t, balRareRate)

class MapBalloon {
  MASTER_RECORD(MapBalloon, MASTER_COLUMNS_MapBalloon)
  MASTER_TABLE(MapBalloon, MasterEnum::MapBalloon, id)

 public:
  // The first row in table order, None skipped, of the category and level; none when no row matches.
  static const MapBalloon* Select(MasterEnum::MapCategory category, int32_t level);
};
MASTER_TABLE_ALIAS(MapBalloon)

}  // namespace MasterData
