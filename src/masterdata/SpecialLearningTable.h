#pragma once
#include <vector>

#include "foundation/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The special that an ordinary adventure can teach, with one weight per dragon race indexed by the
// race's sequence number (0: that race never learns it on an adventure).
#define MASTER_COLUMNS_SpecialLearningTable(C) \
  C(MasterEnum::Special, special)              \
  C(std::vector<int32_t>, rates)

class SpecialLearningTable {
  MASTER_RECORD(SpecialLearningTable, MASTER_COLUMNS_SpecialLearningTable)
  MASTER_PLAIN_TABLE(SpecialLearningTable)
};
MASTER_TABLE_ALIAS(SpecialLearningTable)

}  // namespace MasterData
