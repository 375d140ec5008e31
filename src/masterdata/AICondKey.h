/*
 * Declares a table keyed by AICondKey whose rows hold the id and an integer, with no lookups
 * added.
 */
#pragma once
#include "foundation/MasterEnum/AICondKey.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AICondKey(C) \
  C(MasterEnum::AICondKey, id)      \
  C(int32_t, value)

class AICondKey {
  MASTER_RECORD(AICondKey, MASTER_COLUMNS_AICondKey)
  MASTER_TABLE(AICondKey, MasterEnum::AICondKey, id)
};
MASTER_TABLE_ALIAS(AICondKey)

}  // namespace MasterData
