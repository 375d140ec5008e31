#pragma once
#include "foundation/MasterEnum/AIPlan.h"
#include "masterdata/AICond.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A plan of an AI set: ratios are percentages of using an attack, heal or buff special; the chance of
// doing nothing is 100 minus their sum (noneRatio is carried, not used). The None row is the fallback plan.
#define MASTER_COLUMNS_AIPlan(C) \
  C(MasterEnum::AIPlan, id)      \
  C(int32_t, value)              \
  C(int32_t, setID)              \
  C(int32_t, subID)              \
  C(float, thinkInterval)        \
  C(int32_t, spAttackRatio)      \
  C(int32_t, spHealRatio)        \
  C(int32_t, spBuffRatio)        \
  C(int32_t, noneRatio)          \
  C(AICond, cond1)               \
  C(AICond, cond2)               \
  C(AICond, cond3)

class AIPlan {
  MASTER_RECORD(AIPlan, MASTER_COLUMNS_AIPlan)
  MASTER_TABLE(AIPlan, MasterEnum::AIPlan, id)
};
MASTER_TABLE_ALIAS(AIPlan)

}  // namespace MasterData
