/*
 * Declares a two-column table for AILogicalOp, the enum id as key and an integer value, without
 * methods of its own.
 */
#pragma once
#include "foundation/MasterEnum/AILogicalOp.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AILogicalOp(C) \
  C(MasterEnum::AILogicalOp, id)      \
  C(int32_t, value)

class AILogicalOp {
  MASTER_RECORD(AILogicalOp, MASTER_COLUMNS_AILogicalOp)
  MASTER_TABLE(AILogicalOp, MasterEnum::AILogicalOp, id)
};
MASTER_TABLE_ALIAS(AILogicalOp)

}  // namespace MasterData
