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
    row.firstRewardItems_ = {row.firstRwdItem1_, row.firstRwdItem2_, row.firstRwdItem3_, row.firstRwdItem4_,
                             row.firstRwdItem5_, row.firstRwdItem6_, row.firstRwdItem7_, row.firstRwdItem8_,
                             row.firstRwdItem9_, row.firstRwdItem10_};
    row.firstRewrdItemRates_ = {row.firstRwdItemRate1_, row.firstRwdItemRate2_, row.firstRwdItemRate3_,
                                row.firstRwdItemRate4_, row.firstRwdItemRate5_, row.firstRwdItemRate6_,
                                row.firstRwdItemRate7_, row.firstRwdItemRate8_, row.firstRwdItemRate9_,
                                row.firstRwdItemRate10_};
    byRank.Add(row.rank_, &row);
  }
  *RecordsByRank() = std::move(byRank);
}

}  // namespace MasterData
