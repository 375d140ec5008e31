/*
 * Declares the categories with a name and a championship name, looked up by the same enum that
 * ChampionShip::SelectByCategory accepts; nothing is derived from the columns.
 */
#pragma once
#include "foundation/MasterEnum/DragonRaceCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_DragonRaceCategory(C) \
  C(MasterEnum::DragonRaceCategory, id)      \
  C(int32_t, value)                          \
  C(Lstring, name)                           \
  C(Lstring, championshipName)

class DragonRaceCategory {
  MASTER_RECORD(DragonRaceCategory, MASTER_COLUMNS_DragonRaceCategory)
  MASTER_TABLE(DragonRaceCategory, MasterEnum::DragonRaceCategory, id)
};
MASTER_TABLE_ALIAS(DragonRaceCategory)

}  // namespace MasterData
