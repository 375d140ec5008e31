#pragma once
#include <vector>

#include "foundation/MasterEnum/Areana.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"
#include "masterdata/MatchColumns.h"

namespace MasterData {

// One arena battle of a rank; the ten first-clear items are drawn by weight when a contract starts.
#define MASTER_COLUMNS_Areana(C)                                                                                    \
  C(MasterEnum::Areana, id)                                                                                         \
  MASTER_COLUMNS_Match(C, rank) C(int32_t, rewardMoney) C(int32_t, firstRwdMoney) MASTER_COLUMNS_FirstRwdItems10(C) \
      C(int32_t, winExp) C(int32_t, loseExp) C(Lstring, help)

class Areana {
  MASTER_RECORD(Areana, MASTER_COLUMNS_Areana)
  MASTER_TABLE(Areana, MasterEnum::Areana, id)

 public:
  // The ten first-clear items and their weights, in column order.
  const std::vector<MasterEnum::Item>& _firstRewardItems() const { return firstRewardItems_; }
  const std::vector<int32_t>& _firstRewrdItemRates() const { return firstRewrdItemRates_; }

  // The rank's battles in table order; empty when the rank has none.
  static const std::vector<const Areana*>& SelectByRank(int32_t rank);
  static int32_t GetRankRecordNum(int32_t rank);
  static void Preprocess();

 private:
  std::vector<MasterEnum::Item> firstRewardItems_;
  std::vector<int32_t> firstRewrdItemRates_;
};
MASTER_TABLE_ALIAS(Areana)

}  // namespace MasterData
