#pragma once
#include "masterdata/MasterTable.h"

namespace MasterData {

// A battle curve: rows in ascending value; the battle takes the first row above the status.
#define MASTER_COLUMNS_BattleParamDefRate(C) \
  C(int32_t, value)                          \
  C(float, rate)

class BattleParamDefRate {
  MASTER_RECORD(BattleParamDefRate, MASTER_COLUMNS_BattleParamDefRate)
  MASTER_PLAIN_TABLE(BattleParamDefRate)
};
MASTER_TABLE_ALIAS(BattleParamDefRate)

}  // namespace MasterData
