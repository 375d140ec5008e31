#pragma once
#include <string>
#include <vector>

#include "masterdata/MasterEnum/ChampionShip.h"
#include "masterdata/MasterEnum/DragonRaceCategory.h"
#include "masterdata/MasterEnum/Enemy.h"
#include "masterdata/MasterEnum/Item.h"
#include "masterdata/MasterEnum/Person.h"
#include "masterdata/MasterEnum/Rod.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One championship battle of a dragon-race category; as an arena battle, with an item for a win.
#define MASTER_COLUMNS_ChampionShip(C)      \
  C(MasterEnum::ChampionShip, id)           \
  C(int32_t, value)                         \
  C(Lstring, name)                          \
  C(MasterEnum::Person, person)             \
  C(int32_t, category)                      \
  C(std::string, chara)                     \
  C(MasterEnum::Rod, rod)                   \
  C(std::vector<MasterEnum::Enemy>, rounds) \
  C(float, HPAdjust)                        \
  C(float, POWAdjust)                       \
  C(float, HITAdjust)                       \
  C(float, DEFAdjust)                       \
  C(float, AVOAdjust)                       \
  C(float, SPDAdjust)                       \
  C(float, ABILvUpRate)                     \
  C(float, SPLvUpRate)                      \
  C(int32_t, rewardMoney)                   \
  C(MasterEnum::Item, rewardItem)           \
  C(int32_t, firstRwdMoney)                 \
  C(MasterEnum::Item, firstRwdItem1)        \
  C(int32_t, firstRwdItemRate1)             \
  C(MasterEnum::Item, firstRwdItem2)        \
  C(int32_t, firstRwdItemRate2)             \
  C(MasterEnum::Item, firstRwdItem3)        \
  C(int32_t, firstRwdItemRate3)             \
  C(MasterEnum::Item, firstRwdItem4)        \
  C(int32_t, firstRwdItemRate4)             \
  C(MasterEnum::Item, firstRwdItem5)        \
  C(int32_t, firstRwdItemRate5)             \
  C(MasterEnum::Item, firstRwdItem6)        \
  C(int32_t, firstRwdItemRate6)             \
  C(MasterEnum::Item, firstRwdItem7)        \
  C(int32_t, firstRwdItemRate7)             \
  C(MasterEnum::Item, firstRwdItem8)        \
  C(int32_t, firstRwdItemRate8)             \
  C(MasterEnum::Item, firstRwdItem9)        \
  C(int32_t, firstRwdItemRate9)             \
  C(MasterEnum::Item, firstRwdItem10)       \
  C(int32_t, firstRwdItemRate10)            \
  C(int32_t, winExp)                        \
  C(int32_t, loseExp)                       \
  C(Lstring, help)                          \
  C(int32_t, releaseVer)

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
