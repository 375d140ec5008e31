#pragma once
#include "foundation/MasterEnum/SpecialCategory.h"
#include "foundation/MasterEnum/SpecialKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// kind tells whether the category attacks, buffs or heals.
#define MASTER_COLUMNS_SpecialCategory(C) \
  C(MasterEnum::SpecialCategory, id)      \
  C(int32_t, value)                       \
  C(MasterEnum::SpecialKind, kind)

class SpecialCategory {
  MASTER_RECORD(SpecialCategory, MASTER_COLUMNS_SpecialCategory)
  MASTER_TABLE(SpecialCategory, MasterEnum::SpecialCategory, id)
};
MASTER_TABLE_ALIAS(SpecialCategory)

}  // namespace MasterData
