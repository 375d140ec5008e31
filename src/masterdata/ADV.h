#pragma once
#include <array>
#include <vector>

#include "masterdata/MasterEnum/ADV.h"
#include "masterdata/MasterEnum/ADVLocation.h"
#include "masterdata/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An adventure course of a location. The adjusts multiply the dragon's six status growths; the rates
// are percent chances; element i of mapFindRates is the chance of a map of level i, element i of
// itemFindNumRates the chance of finding i + 1 items.
#define MASTER_COLUMNS_ADV(C)               \
  C(MasterEnum::ADV, id)                    \
  C(int32_t, value)                         \
  C(Lstring, name)                          \
  C(MasterEnum::ADVLocation, location)      \
  C(int32_t, level)                         \
  C(int32_t, cost)                          \
  C(int32_t, BSkillLevel)                   \
  C(int32_t, takeTime)                      \
  C(float, HPAdjust)                        \
  C(float, POWAdjust)                       \
  C(float, HITAdjust)                       \
  C(float, DEFAdjust)                       \
  C(float, AVOAdjust)                       \
  C(float, SPDAdjust)                       \
  C(int32_t, balGoldN)                      \
  C(int32_t, balGoldR)                      \
  C(int32_t, balMinNum)                     \
  C(int32_t, balMaxNum)                     \
  C(int32_t, balRareRate)                   \
  C(int32_t, ABILeanRate)                   \
  C(int32_t, SPLeanRate)                    \
  C(int32_t, ABILvUpRate)                   \
  C(int32_t, SPLvUpRate)                    \
  C(std::vector<int32_t>, mapFindRates)     \
  C(std::vector<int32_t>, itemFindNumRates) \
  C(MasterEnum::Item, findItem1)            \
  C(int32_t, findItemRatio1)                \
  C(MasterEnum::Item, findItem2)            \
  C(int32_t, findItemRatio2)                \
  C(MasterEnum::Item, findItem3)            \
  C(int32_t, findItemRatio3)                \
  C(MasterEnum::Item, findItem4)            \
  C(int32_t, findItemRatio4)                \
  C(MasterEnum::Item, findItem5)            \
  C(int32_t, findItemRatio5)                \
  C(MasterEnum::Item, findItem6)            \
  C(int32_t, findItemRatio6)                \
  C(MasterEnum::Item, findItem7)            \
  C(int32_t, findItemRatio7)                \
  C(MasterEnum::Item, findItem8)            \
  C(int32_t, findItemRatio8)                \
  C(MasterEnum::Item, findItem9)            \
  C(int32_t, findItemRatio9)                \
  C(MasterEnum::Item, findItem10)           \
  C(int32_t, findItemRatio10)               \
  C(MasterEnum::Item, findItem11)           \
  C(int32_t, findItemRatio11)               \
  C(MasterEnum::Item, findItem12)           \
  C(int32_t, findItemRatio12)               \
  C(MasterEnum::Item, findItem13)           \
  C(int32_t, findItemRatio13)               \
  C(MasterEnum::Item, findItem14)           \
  C(int32_t, findItemRatio14)               \
  C(MasterEnum::Item, findItem15)           \
  C(int32_t, findItemRatio15)               \
  C(MasterEnum::Item, findItem16)           \
  C(int32_t, findItemRatio16)               \
  C(MasterEnum::Item, findItem17)           \
  C(int32_t, findItemRatio17)               \
  C(MasterEnum::Item, findItem18)           \
  C(int32_t, findItemRatio18)               \
  C(MasterEnum::Item, findItem19)           \
  C(int32_t, findItemRatio19)               \
  C(MasterEnum::Item, findItem20)           \
  C(int32_t, findItemRatio20)               \
  C(int32_t, releaseVer)

class ADV {
  MASTER_RECORD(ADV, MASTER_COLUMNS_ADV)
  MASTER_TABLE(ADV, MasterEnum::ADV, id)

 public:
  // The six adjusts in status order HP, POW, HIT, DEF, AVO, SPD.
  const std::array<float, 6>& AdjustRates() const { return adjustRates_; }

  // The location's courses in table order; empty when it has none.
  static const std::vector<const ADV*>& Select(MasterEnum::ADVLocation location);
  static void Preprocess();

 private:
  std::array<float, 6> adjustRates_{};
};
MASTER_TABLE_ALIAS(ADV)

}  // namespace MasterData
