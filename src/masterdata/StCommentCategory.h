/*
 * Declares the table of StComment categories, whose rows hold no more than an id, which is the
 * key, and a number.
 */
#pragma once
#include "foundation/MasterEnum/StCommentCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_StCommentCategory(C) \
  C(MasterEnum::StCommentCategory, id)      \
  C(int32_t, value)

class StCommentCategory {
  MASTER_RECORD(StCommentCategory, MASTER_COLUMNS_StCommentCategory)
  MASTER_TABLE(StCommentCategory, MasterEnum::StCommentCategory, id)
};
MASTER_TABLE_ALIAS(StCommentCategory)

}  // namespace MasterData
