#pragma once
#include <vector>

#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"

// The finds of a course, and of a rare cave in their place: element i of mapFindRates is the percent
// chance of a map of level i (0: no map), element i of itemFindNumRates that of finding i + 1 items,
// then the twenty items with their weights.
#define MASTER_COLUMNS_ADVFinds(C)          \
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
  C(int32_t, findItemRatio20)
