#pragma once
#include <vector>

#include "masterdata/MasterTable.h"

namespace MasterData {

// Combo parameters by HP-rate band: hpRate the band's upper bound, incidence the chance of a combo,
// hitCountRate the weights of 2, 3, 4 … beats.
#define MASTER_COLUMNS_BattleParamRengeki(C) \
  C(float, hpRate)                           \
  C(float, incidence)                        \
  C(std::vector<int32_t>, hitCountRate)

class BattleParamRengeki {
  MASTER_RECORD(BattleParamRengeki, MASTER_COLUMNS_BattleParamRengeki)
  MASTER_PLAIN_TABLE(BattleParamRengeki)

 public:
  // Set k holds the first k + 1 weights: a combo of up to k + 2 beats.
  struct RateSet {
    int32_t totalRate = 0;
    std::vector<int32_t> rateList;
  };
  const std::vector<RateSet>& _rateSetList() const { return rateSetList_; }

  // The set for a dragon's maximum number of beats, or none when the row has no set.
  static const RateSet* GetRateSet(const BattleParamRengeki& row, int32_t maxBeats);
  static void Preprocess();

 private:
  std::vector<RateSet> rateSetList_;
};
MASTER_TABLE_ALIAS(BattleParamRengeki)

}  // namespace MasterData
