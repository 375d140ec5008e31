/*
 * Groups the arena battles by rank and fills their first-clear item lists in the same pass; both
 * lookups by rank read that grouping, so they need Preprocess first.
 */
#include "masterdata/Areana.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<Areana>>& RecordsByRank() {
  static eng::ProcessStatic<RowGroups<Areana>> groups;
  return groups;
}
}  // namespace

const std::vector<const Areana*>& Areana::SelectByRank(int32_t rank) {
  return RecordsByRank()->Of(rank);
}

int32_t Areana::GetRankRecordNum(int32_t rank) {
  return static_cast<int32_t>(SelectByRank(rank).size());
}

void Areana::Preprocess() {
  RowGroups<Areana> byRank;
  for (Areana& row : mutableRows()) {
    if (row.id_ == MasterEnum::Areana::None) continue;
    // Writes both lists into the row itself, which is why the loop takes mutable rows.
    CollectFirstRewards(row, row.firstRewardItems_, row.firstRewrdItemRates_);
    byRank.Add(row.rank_, &row);
  }
  *RecordsByRank() = std::move(byRank);
}

}  // namespace MasterData
