/*
 * Prepares the ex-arena rows for use: their first-clear candidates as parallel lists, and the rows
 * grouped by rank. Preprocess must run after the rows are loaded and before the rank queries,
 * because it fills both the rate set inside each row and the process-wide rank groups. Those
 * groups hold pointers to the table's own rows, so they hold good only while the rows stay where
 * they are.
 */
#include "masterdata/ExAreana.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RateTotal.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<ExAreana>>& RecordsByRank() {
  static eng::ProcessStatic<RowGroups<ExAreana>> groups;
  return groups;
}
}  // namespace

// Gathers the numbered columns into lists where index i stands for column i + 1 in all three, so
// firstRwdItemRate5 lands at index 4 beside firstRwdItem5 and firstRwdItemNum5.
ExAreana::RateSet::RateSet(const ExAreana& row)
    : firstRwdRates{row.firstRwdItemRate1_,  row.firstRwdItemRate2_,  row.firstRwdItemRate3_,  row.firstRwdItemRate4_,
                    row.firstRwdItemRate5_,  row.firstRwdItemRate6_,  row.firstRwdItemRate7_,  row.firstRwdItemRate8_,
                    row.firstRwdItemRate9_,  row.firstRwdItemRate10_, row.firstRwdItemRate11_, row.firstRwdItemRate12_,
                    row.firstRwdItemRate13_, row.firstRwdItemRate14_, row.firstRwdItemRate15_, row.firstRwdItemRate16_,
                    row.firstRwdItemRate17_, row.firstRwdItemRate18_, row.firstRwdItemRate19_, row.firstRwdItemRate20_},
      firstRwdItems{row.firstRwdItem1_,  row.firstRwdItem2_,  row.firstRwdItem3_,  row.firstRwdItem4_,
                    row.firstRwdItem5_,  row.firstRwdItem6_,  row.firstRwdItem7_,  row.firstRwdItem8_,
                    row.firstRwdItem9_,  row.firstRwdItem10_, row.firstRwdItem11_, row.firstRwdItem12_,
                    row.firstRwdItem13_, row.firstRwdItem14_, row.firstRwdItem15_, row.firstRwdItem16_,
                    row.firstRwdItem17_, row.firstRwdItem18_, row.firstRwdItem19_, row.firstRwdItem20_},
      firstRwdItemNums{row.firstRwdItemNum1_,  row.firstRwdItemNum2_,  row.firstRwdItemNum3_,  row.firstRwdItemNum4_,
                       row.firstRwdItemNum5_,  row.firstRwdItemNum6_,  row.firstRwdItemNum7_,  row.firstRwdItemNum8_,
                       row.firstRwdItemNum9_,  row.firstRwdItemNum10_, row.firstRwdItemNum11_, row.firstRwdItemNum12_,
                       row.firstRwdItemNum13_, row.firstRwdItemNum14_, row.firstRwdItemNum15_, row.firstRwdItemNum16_,
                       row.firstRwdItemNum17_, row.firstRwdItemNum18_, row.firstRwdItemNum19_, row.firstRwdItemNum20_},
      mstItemsCache(firstRwdItems.size(), nullptr) {
  for (int32_t rate : firstRwdRates) totalRate = AddRate(totalRate, rate, "ExAreana");
}

void ExAreana::RateSet::RemoveAt(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= firstRwdRates.size()) return;
  // Must come before the erase, which would put the next candidate's weight at i. Removing a
  // weight of 20 from a total of 100 leaves 80.
  totalRate = AddRate(totalRate, -static_cast<int64_t>(firstRwdRates[i]), "ExAreana");
  firstRwdRates.erase(firstRwdRates.begin() + i);
  firstRwdItems.erase(firstRwdItems.begin() + i);
  firstRwdItemNums.erase(firstRwdItemNums.begin() + i);
  mstItemsCache.erase(mstItemsCache.begin() + i);
}

const std::vector<const ExAreana*>& ExAreana::SelectByRank(int32_t rank) {
  return RecordsByRank()->Of(rank);
}

// Counts through SelectByRank, so None rows are left out and a rank without battles gives 0.
int32_t ExAreana::GetRankRecordNum(int32_t rank) {
  return static_cast<int32_t>(SelectByRank(rank).size());
}

void ExAreana::Preprocess() {
  RowGroups<ExAreana> byRank;
  // Needs the mutable rows, since each row stores its own rate set.
  for (ExAreana& row : mutableRows()) {
    if (row.id_ == MasterEnum::ExAreana::None) continue;
    row.rateSet_ = RateSet(row);
    byRank.Add(row.rank_, &row);
  }
  *RecordsByRank() = std::move(byRank);
}

}  // namespace MasterData
