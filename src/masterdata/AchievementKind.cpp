/*
 * Builds the list of achievement kinds in screen order in Preprocess and hands it out by reference
 * afterwards.
 */
#include "masterdata/AchievementKind.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<std::vector<const AchievementKind*>>& DisplayOrdered() {
  static eng::ProcessStatic<std::vector<const AchievementKind*>> records;
  return records;
}
}  // namespace

const std::vector<const AchievementKind*>& AchievementKind::displayOrderedRecords() {
  return *DisplayOrdered();
}

void AchievementKind::Preprocess() {
  std::vector<const AchievementKind*> records;
  for (const AchievementKind& row : recoards()) {
    if (row.id_ != MasterEnum::AchievementKind::None) records.push_back(&row);
  }
  // Sorts pointers, so the table keeps its own order; rows with order 3, 1, 2 are listed as 1, 2,
  // 3.
  std::sort(records.begin(), records.end(),
            [](const AchievementKind* a, const AchievementKind* b) { return a->order_ < b->order_; });
  *DisplayOrdered() = std::move(records);
}

}  // namespace MasterData
