#pragma once
#include "masterdata/MasterTable.h"

namespace MasterData {

// Breeder levels, keyed by level: nextExp from this level to the next, totalExp at which the next is
// reached, skillPoint granted on leaving the level.
#define MASTER_COLUMNS_BLvTable(C) \
  C(int32_t, level)                \
  C(int32_t, nextExp)              \
  C(int32_t, totalExp)             \
  C(int32_t, skillPoint)           \
  C(int32_t, releaseVer)

class BLvTable {
  MASTER_RECORD(BLvTable, MASTER_COLUMNS_BLvTable)
  MASTER_TABLE(BLvTable, int32_t, level)

 public:
  // The level of the last row; 0 without rows.
  static int32_t maxLevel() { return recoards().empty() ? 0 : recoards().back().level_; }
};
MASTER_TABLE_ALIAS(BLvTable)

}  // namespace MasterData
