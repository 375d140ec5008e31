#pragma once
#include <vector>

#include "foundation/MasterEnum/StComment.h"
#include "foundation/MasterEnum/StCommentCategory.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// Comments on the current dragon in the garden; condition is what the category tests.
#define MASTER_COLUMNS_StComment(C)          \
  C(MasterEnum::StComment, id)               \
  C(int32_t, value)                          \
  C(MasterEnum::StCommentCategory, category) \
  C(int32_t, condition)                      \
  C(Lstring, text)

class StComment {
  MASTER_RECORD(StComment, MASTER_COLUMNS_StComment)
  MASTER_TABLE(StComment, MasterEnum::StComment, id)

 public:
  // The category's rows in table order, or none when it has none.
  static const std::vector<const StComment*>* Select(MasterEnum::StCommentCategory category);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(StComment)

}  // namespace MasterData
