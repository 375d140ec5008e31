#pragma once
#include "foundation/MasterEnum/SpecialEffPos.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_SpecialEffPos(C) \
  C(MasterEnum::SpecialEffPos, id)      \
  C(int32_t, value)

// No index: the enumeration carries the meaning; the rows are only listed.
class SpecialEffPos {
  MASTER_RECORD(SpecialEffPos, MASTER_COLUMNS_SpecialEffPos)
  MASTER_PLAIN_TABLE(SpecialEffPos)
};
MASTER_TABLE_ALIAS(SpecialEffPos)

}  // namespace MasterData
