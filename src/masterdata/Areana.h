#pragma once
#include <string>
#include <vector>

#include "masterdata/MasterEnum/Areana.h"
#include "masterdata/MasterEnum/Enemy.h"
#include "masterdata/MasterEnum/Item.h"
#include "masterdata/MasterEnum/Person.h"
#include "masterdata/MasterEnum/Rod.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One arena battle of a rank. The adjusts scale the player dragon's six status growths after the
// battle; the ten first-clear items are drawn by weight out of 100 when a contract starts.
#define MASTER_COLUMNS_Areana(C)            \
  C(MasterEnum::Areana, id)                 \
  C(int32_t, value)                         \
  C(Lstring, name)                          \
  C(MasterEnum::Person, person)             \
  C(int32_t, rank)                          \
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
  C(Lstring, help)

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
