#pragma once
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/PvPRankReward.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The reward for reaching a PvP rank (the id is the rank): itemNum of item, or gold when item is None.
#define MASTER_COLUMNS_PvPRankReward(C) \
  C(MasterEnum::PvPRankReward, id)      \
  C(int32_t, value)                     \
  C(MasterEnum::Item, item)             \
  C(int32_t, itemNum)                   \
  C(int32_t, gold)

class PvPRankReward {
  MASTER_RECORD(PvPRankReward, MASTER_COLUMNS_PvPRankReward)
  MASTER_TABLE(PvPRankReward, MasterEnum::PvPRankReward, id)
};
MASTER_TABLE_ALIAS(PvPRankReward)

}  // namespace MasterData
