#pragma once
#include <string>

#include "foundation/MasterEnum/MapCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A treasure-map category. A map's icon is iconName followed by its level; its name the format
// "{0} Lv.{1}" with name and level.
#define MASTER_COLUMNS_MapCategory(C) \
  C(MasterEnum::MapCategory, id)      \
  C(int32_t, value)                   \
  C(std::string, iconName)            \
  C(Lstring, name)                    \
  C(Lstring, detailTitle)

class MapCategory {
  MASTER_RECORD(MapCategory, MASTER_COLUMNS_MapCategory)
  MASTER_TABLE(MapCategory, MasterEnum::MapCategory, id)
};
MASTER_TABLE_ALIAS(MapCategory)

}  // namespace MasterData
