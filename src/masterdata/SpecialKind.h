#pragma once
#include "foundation/MasterEnum/SpecialKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_SpecialKind(C) \
  C(MasterEnum::SpecialKind, id)      \
  C(int32_t, value)

// No index: the enumeration carries the meaning; the rows are only listed.
class SpecialKind {
  MASTER_RECORD(SpecialKind, MASTER_COLUMNS_SpecialKind)
  MASTER_PLAIN_TABLE(SpecialKind)
};
MASTER_TABLE_ALIAS(SpecialKind)

}  // namespace MasterData
