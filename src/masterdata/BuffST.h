#pragma once
#include "foundation/MasterEnum/BuffST.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// maxLevel: the highest stack level of a buff, and of a debuff, on the status.
#define MASTER_COLUMNS_BuffST(C) \
  C(MasterEnum::BuffST, id)      \
  C(int32_t, value)              \
  C(int32_t, maxLevel)

class BuffST {
  MASTER_RECORD(BuffST, MASTER_COLUMNS_BuffST)
  MASTER_TABLE(BuffST, MasterEnum::BuffST, id)
};
MASTER_TABLE_ALIAS(BuffST)

}  // namespace MasterData
