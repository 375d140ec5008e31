#pragma once
#include <vector>

#include "foundation/MasterEnum/Achievement.h"
#include "foundation/MasterEnum/AchievementKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One level of an achievement: param1 is the goal (for Rank the arena rank, for FastClear the contract
// turn), param2 the arena rank of FastClear; reward the gold paid when the level is claimed.
#define MASTER_COLUMNS_Achievement(C)  \
  C(MasterEnum::Achievement, id)       \
  C(int32_t, value)                    \
  C(MasterEnum::AchievementKind, kind) \
  C(int32_t, level)                    \
  C(Lstring, name)                     \
  C(Lstring, explain)                  \
  C(int32_t, reward)                   \
  C(int32_t, param1)                   \
  C(int32_t, param2)

class Achievement {
  MASTER_RECORD(Achievement, MASTER_COLUMNS_Achievement)
  MASTER_TABLE(Achievement, MasterEnum::Achievement, id)

 public:
  // The kind's rows in table order; none when the kind has no row.
  static const std::vector<const Achievement*>* SelectByKind(MasterEnum::AchievementKind kind);
  // The kind's row at position level - 1 (by position, not by the level column); none outside.
  static const Achievement* SelectWithLevel(MasterEnum::AchievementKind kind, int32_t level);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(Achievement)

}  // namespace MasterData
