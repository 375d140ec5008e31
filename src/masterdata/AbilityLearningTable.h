#pragma once
#include <vector>

#include "foundation/MasterEnum/Ability.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The ability that an ordinary adventure can teach, with one weight per dragon race indexed by the
// race's sequence number (0: that race never learns it on an adventure).
#define MASTER_COLUMNS_AbilityLearningTable(C) \
  C(MasterEnum::Ability, ability)              \
  C(std::vector<int32_t>, rates)

class AbilityLearningTable {
  MASTER_RECORD(AbilityLearningTable, MASTER_COLUMNS_AbilityLearningTable)
  MASTER_PLAIN_TABLE(AbilityLearningTable)
};
MASTER_TABLE_ALIAS(AbilityLearningTable)

}  // namespace MasterData
