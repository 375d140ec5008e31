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
    row.firstRewardItems_ = {row.firstRwdItem1_, row.firstRwdItem2_, row.firstRwdItem3_, row.firstRwdItem4_,
                             row.firstRwdItem5_, row.firstRwdItem6_, row.firstRwdItem7_, row.firstRwdItem8_,
                             row.firstRwdItem9_, row.firstRwdItem10_};
    row.firstRewrdItemRates_ = {row.firstRwdItemRate1_, row.firstRwdItemRate2_, row.firstRwdItemRate3_,
                                row.firstRwdItemRate4_, row.firstRwdItemRate5_, row.firstRwdItemRate6_,
                                row.firstRwdItemRate7_, row.firstRwdItemRate8_, row.firstRwdItemRate9_,
                                row.firstRwdItemRate10_};
    byCategory.Add(row.category_, &row);
  }
  *RecordsByCategory() = std::move(byCategory);
}

}  // namespace MasterData
