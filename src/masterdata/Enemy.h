#pragma once
#include "foundation/MasterEnum/Enemy.h"
#include "masterdata/DragonPresetColumns.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A preset enemy dragon of the match, cave and event-battle rounds; treasureNum is the number of the
// race's treasures it counts as holding (0 for none).
#define MASTER_COLUMNS_Enemy(C) \
  C(MasterEnum::Enemy, id)      \
  C(int32_t, value)             \
  MASTER_COLUMNS_DragonPreset(C)

class Enemy {
  MASTER_RECORD(Enemy, MASTER_COLUMNS_Enemy)
  MASTER_TABLE(Enemy, MasterEnum::Enemy, id)
};
MASTER_TABLE_ALIAS(Enemy)

}  // namespace MasterData
