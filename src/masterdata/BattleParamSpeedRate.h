#pragma once
#include "masterdata/MasterTable.h"

namespace MasterData {

// A battle curve: rows in ascending value; the battle takes the first row above the status.
#define MASTER_COLUMNS_BattleParamSpeedRate(C) \
  C(int32_t, value)                            \
  C(float, rate)

class BattleParamSpeedRate {
  MASTER_RECORD(BattleParamSpeedRate, MASTER_COLUMNS_BattleParamSpeedRate)
  MASTER_PLAIN_TABLE(BattleParamSpeedRate)
};
MASTER_TABLE_ALIAS(BattleParamSpeedRate)

}  // namespace MasterData
