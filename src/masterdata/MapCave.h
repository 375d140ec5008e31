#pragma once
#include <vector>

#include "foundation/MasterEnum/Enemy.h"
#include "foundation/MasterEnum/MapCave.h"
#include "masterdata/MapLevelSet.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A cave that a Cave map of the level leads to: its battle rounds and percent level-up chances.
#define MASTER_COLUMNS_MapCave(C)           \
  C(MasterEnum::MapCave, id)                \
  C(int32_t, value)                         \
  C(int32_t, level)                         \
  C(int32_t, inLevelID)                     \
  C(std::vector<MasterEnum::Enemy>, rounds) \
  C(int32_t, ABILvUpRate)                   \
  C(int32_t, SPLvUpRate)                    \
  C(int32_t, rate)                          \
  C(int32_t, releaseVer)

class MapCave : public MapLevelTable<MapCave> {
  MASTER_RECORD(MapCave, MASTER_COLUMNS_MapCave)
  MASTER_TABLE(MapCave, MasterEnum::MapCave, id)

 public:
  using MapLevelTable<MapCave>::Select;
};
MASTER_TABLE_ALIAS(MapCave)

}  // namespace MasterData
