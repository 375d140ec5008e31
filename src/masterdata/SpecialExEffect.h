#pragma once
#include "foundation/MasterEnum/SpecialExEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_SpecialExEffect(C) \
  C(MasterEnum::SpecialExEffect, id)      \
  C(int32_t, value)

// No index: the enumeration carries the meaning; the rows are only listed.
class SpecialExEffect {
  MASTER_RECORD(SpecialExEffect, MASTER_COLUMNS_SpecialExEffect)
  MASTER_PLAIN_TABLE(SpecialExEffect)
};
MASTER_TABLE_ALIAS(SpecialExEffect)

}  // namespace MasterData
