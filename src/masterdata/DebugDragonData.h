/*
 * Declares a table whose rows are a text id, a name and a rank followed by the shared preset
 * columns, so a change to those columns changes this table too.
 */
#pragma once
#include <string>

#include "masterdata/DragonPresetColumns.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// Test-dragon presets keyed by a text id.
#define MASTER_COLUMNS_DebugDragonData(C) \
  C(std::string, id)                      \
  C(std::string, name)                    \
  C(int32_t, rank)                        \
  MASTER_COLUMNS_DragonPreset(C)

class DebugDragonData {
  MASTER_RECORD(DebugDragonData, MASTER_COLUMNS_DebugDragonData)
  MASTER_TABLE(DebugDragonData, std::string, id)
};
MASTER_TABLE_ALIAS(DebugDragonData)

}  // namespace MasterData
