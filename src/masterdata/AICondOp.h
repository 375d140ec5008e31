/*
 * Declares the rows of the AICondOp table, an id with an integer value, and adds no derived data.
 */
#pragma once
#include "foundation/MasterEnum/AICondOp.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AICondOp(C) \
  C(MasterEnum::AICondOp, id)      \
  C(int32_t, value)

class AICondOp {
  MASTER_RECORD(AICondOp, MASTER_COLUMNS_AICondOp)
  MASTER_TABLE(AICondOp, MasterEnum::AICondOp, id)
};
MASTER_TABLE_ALIAS(AICondOp)

}  // namespace MasterData
