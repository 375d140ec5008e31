/*
 * Groups the achievement rows by kind in Preprocess and answers lookups from that grouping, with
 * either the whole list or one row by its place in it.
 */
#include "masterdata/Achievement.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<Achievement>>& AchievementsByKind() {
  static eng::ProcessStatic<RowGroups<Achievement>> groups;
  return groups;
}
}  // namespace

const std::vector<const Achievement*>* Achievement::SelectByKind(MasterEnum::AchievementKind kind) {
  return AchievementsByKind()->Find(static_cast<int32_t>(kind));
}

const Achievement* Achievement::SelectWithLevel(MasterEnum::AchievementKind kind, int32_t level) {
  const auto* list = SelectByKind(kind);
  // With three rows, levels 1 to 3 give indexes 0 to 2, while 0 and 4 give null.
  if (!list || level < 1 || static_cast<size_t>(level) > list->size()) return nullptr;
  return (*list)[static_cast<size_t>(level - 1)];
}

// The None row is included: it is filed under kind None.
void Achievement::Preprocess() {
  RowGroups<Achievement> byKind;
  for (const Achievement& row : recoards()) byKind.Add(static_cast<int32_t>(row.kind_), &row);
  *AchievementsByKind() = std::move(byKind);
}

}  // namespace MasterData
