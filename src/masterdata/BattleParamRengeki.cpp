/*
 * Gives each row running prefixes of its combo weights and picks the prefix that fits a beat
 * limit; GetRateSet finds a set only after Preprocess has run.
 */
#include "masterdata/BattleParamRengeki.h"

#include <algorithm>

namespace MasterData {

const BattleParamRengeki::RateSet* BattleParamRengeki::GetRateSet(const BattleParamRengeki& row, int32_t maxBeats) {
  const auto& sets = row.rateSetList_;
  if (sets.empty()) return nullptr;
  // With three sets, maxBeats 3 picks index 1, 0 clamps to the first and 9 to the last.
  int64_t pos = std::clamp<int64_t>(int64_t{maxBeats} - 2, 0, static_cast<int64_t>(sets.size()) - 1);
  return &sets[static_cast<size_t>(pos)];
}

void BattleParamRengeki::Preprocess() {
  for (BattleParamRengeki& row : mutableRows()) {
    row.rateSetList_.clear();
    RateSet set;
    for (int32_t weight : row.hitCountRate_) {
      set.rateList.push_back(weight);
      set.totalRate += weight;
      row.rateSetList_.push_back(set);
    }
  }
}

}  // namespace MasterData
