/*
 * Groups the championship rows by category and gathers each row's first-clear rewards. Preprocess
 * has to run before SelectByCategory has groups to return, and again if the rows move, since the
 * groups hold row pointers.
 */
#include "masterdata/ChampionShip.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<ChampionShip>>& RecordsByCategory() {
  static eng::ProcessStatic<RowGroups<ChampionShip>> groups;
  return groups;
}
}  // namespace

const std::vector<const ChampionShip*>& ChampionShip::SelectByCategory(int32_t category) {
  return RecordsByCategory()->Of(category);
}

void ChampionShip::Preprocess() {
  RowGroups<ChampionShip> byCategory;
  for (ChampionShip& row : mutableRows()) {
    if (row.id_ == MasterEnum::ChampionShip::None) continue;
    CollectFirstRewards(row, row.firstRewardItems_, row.firstRewrdItemRates_);
    // Added in row order, which gives each category its table order.
    byCategory.Add(row.category_, &row);
  }
  *RecordsByCategory() = std::move(byCategory);
}

}  // namespace MasterData
