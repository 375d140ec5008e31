#pragma once
#include <string>

#include "foundation/MasterEnum/PvPDragonData.h"
#include "masterdata/DragonPresetColumns.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A preset PvP dragon; name is a plain one-language name, contractDate its contract date as text.
#define MASTER_COLUMNS_PvPDragonData(C) \
  C(MasterEnum::PvPDragonData, id)      \
  C(int32_t, value)                     \
  C(std::string, name)                  \
  C(int32_t, rank)                      \
  MASTER_COLUMNS_DragonPreset(C) C(std::string, contractDate)

class PvPDragonData {
  MASTER_RECORD(PvPDragonData, MASTER_COLUMNS_PvPDragonData)
  MASTER_TABLE(PvPDragonData, MasterEnum::PvPDragonData, id)
};
MASTER_TABLE_ALIAS(PvPDragonData)

}  // namespace MasterData
