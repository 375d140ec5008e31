#pragma once
#include "foundation/MasterEnum/SpecialTarget.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_SpecialTarget(C) \
  C(MasterEnum::SpecialTarget, id)      \
  C(int32_t, value)

// No index: the enumeration carries the meaning; the rows are only listed.
class SpecialTarget {
  MASTER_RECORD(SpecialTarget, MASTER_COLUMNS_SpecialTarget)
  MASTER_PLAIN_TABLE(SpecialTarget)
};
MASTER_TABLE_ALIAS(SpecialTarget)

}  // namespace MasterData
