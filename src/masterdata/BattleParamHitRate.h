#pragma once
#include "masterdata/MasterTable.h"

namespace MasterData {

// A battle curve: rows in ascending value; the battle takes the first row above the status.
#define MASTER_COLUMNS_BattleParamHitRate(C) \
  C(int32_t, value)                          \
  C(float, rate)

class BattleParamHitRate {
  MASTER_RECORD(BattleParamHitRate, MASTER_COLUMNS_BattleParamHitRate)
  MASTER_PLAIN_TABLE(BattleParamHitRate)
};
MASTER_TABLE_ALIAS(BattleParamHitRate)

}  // namespace MasterData
