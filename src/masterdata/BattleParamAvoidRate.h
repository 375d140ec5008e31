#pragma once
#include "masterdata/MasterTable.h"

namespace MasterData {

// A battle curve: rows in ascending value; the battle takes the first row above the status.
#define MASTER_COLUMNS_BattleParamAvoidRate(C) \
  C(int32_t, value)                            \
  C(float, rate)

class BattleParamAvoidRate {
  MASTER_RECORD(BattleParamAvoidRate, MASTER_COLUMNS_BattleParamAvoidRate)
  MASTER_PLAIN_TABLE(BattleParamAvoidRate)
};
MASTER_TABLE_ALIAS(BattleParamAvoidRate)

}  // namespace MasterData
