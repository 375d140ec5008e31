/*
 * Declares the AcceCategory table, keyed by the enum id, with an integer value as its one further
 * column.
 */
#pragma once
#include "foundation/MasterEnum/AcceCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AcceCategory(C) \
  C(MasterEnum::AcceCategory, id)      \
  C(int32_t, value)

class AcceCategory {
  MASTER_RECORD(AcceCategory, MASTER_COLUMNS_AcceCategory)
  MASTER_TABLE(AcceCategory, MasterEnum::AcceCategory, id)
};
MASTER_TABLE_ALIAS(AcceCategory)

}  // namespace MasterData
