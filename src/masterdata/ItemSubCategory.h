/*
 * Declares the item subcategory table, one integer value per id, whose ids the subCategory column
 * of an item refers to.
 */
#pragma once
#include "foundation/MasterEnum/ItemSubCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_ItemSubCategory(C) \
  C(MasterEnum::ItemSubCategory, id)      \
  C(int32_t, value)

class ItemSubCategory {
  MASTER_RECORD(ItemSubCategory, MASTER_COLUMNS_ItemSubCategory)
  MASTER_TABLE(ItemSubCategory, MasterEnum::ItemSubCategory, id)
};
MASTER_TABLE_ALIAS(ItemSubCategory)

}  // namespace MasterData
