#pragma once
#include <vector>

#include "foundation/MasterEnum/ChampionShip.h"
#include "foundation/MasterEnum/DragonRaceCategory.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"
#include "masterdata/MatchColumns.h"

namespace MasterData {

// One championship battle of a dragon-race category; as an arena battle, with an item for a win.
#define MASTER_COLUMNS_ChampionShip(C)                                                                                \
  C(MasterEnum::ChampionShip, id)                                                                                     \
  MASTER_COLUMNS_Match(C, category) C(int32_t, rewardMoney) C(MasterEnum::Item, rewardItem) C(int32_t, firstRwdMoney) \
      MASTER_COLUMNS_FirstRwdItems10(C) C(int32_t, winExp) C(int32_t, loseExp) C(Lstring, help) C(int32_t, releaseVer)

class ChampionShip {
  MASTER_RECORD(ChampionShip, MASTER_COLUMNS_ChampionShip)
  MASTER_TABLE(ChampionShip, MasterEnum::ChampionShip, id)

 public:
  // The ten first-clear items and their weights, in column order.
  const std::vector<MasterEnum::Item>& _firstRewardItems() const { return firstRewardItems_; }
  const std::vector<int32_t>& _firstRewrdItemRates() const { return firstRewrdItemRates_; }

  // The category's battles in table order; empty when the category has none.
  static const std::vector<const ChampionShip*>& SelectByCategory(int32_t category);
  static const std::vector<const ChampionShip*>& SelectByCategory(MasterEnum::DragonRaceCategory category) {
    return SelectByCategory(static_cast<int32_t>(category));
  }
  static void Preprocess();

 private:
  std::vector<MasterEnum::Item> firstRewardItems_;
  std::vector<int32_t> firstRewrdItemRates_;
};
MASTER_TABLE_ALIAS(ChampionShip)

}  // namespace MasterData
