#pragma once
#include "foundation/MasterEnum/ItemCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_ItemCategory(C) \
  C(MasterEnum::ItemCategory, id)      \
  C(int32_t, value)                    \
  C(int32_t, idStart)

// idStart: where the category's block of item ids starts (books: idStart + skill id;
// accessories: idStart - 1 + accessory id).
class ItemCategory {
  MASTER_RECORD(ItemCategory, MASTER_COLUMNS_ItemCategory)
  MASTER_TABLE(ItemCategory, MasterEnum::ItemCategory, id)
};
MASTER_TABLE_ALIAS(ItemCategory)

}  // namespace MasterData
