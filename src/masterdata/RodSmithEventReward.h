#pragma once
#include "foundation/MasterEnum/Rod.h"
#include "foundation/MasterEnum/RodSmithEventReward.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One step of the rod-smith event, read by its position in the table: the rod made (None: an
// ultimate rod) and the gold it costs.
#define MASTER_COLUMNS_RodSmithEventReward(C) \
  C(MasterEnum::RodSmithEventReward, id)      \
  C(int32_t, value)                           \
  C(MasterEnum::Rod, rod)                     \
  C(int32_t, gold)                            \
  C(int32_t, releaseVer)

class RodSmithEventReward {
  MASTER_RECORD(RodSmithEventReward, MASTER_COLUMNS_RodSmithEventReward)
  MASTER_TABLE(RodSmithEventReward, MasterEnum::RodSmithEventReward, id)
};
MASTER_TABLE_ALIAS(RodSmithEventReward)

}  // namespace MasterData
