#pragma once
#include <vector>

#include "foundation/MasterEnum/AchievementKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An achievement kind; order is its position in the achievement screen, ascending.
#define MASTER_COLUMNS_AchievementKind(C) \
  C(MasterEnum::AchievementKind, id)      \
  C(int32_t, value)                       \
  C(int32_t, order)

class AchievementKind {
  MASTER_RECORD(AchievementKind, MASTER_COLUMNS_AchievementKind)
  MASTER_TABLE(AchievementKind, MasterEnum::AchievementKind, id)

 public:
  // The kinds other than None by ascending order; the order of kinds with equal order is not kept.
  static const std::vector<const AchievementKind*>& displayOrderedRecords();
  static void Preprocess();
};
MASTER_TABLE_ALIAS(AchievementKind)

}  // namespace MasterData
