#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Enemy.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/Rod.h"
#include "masterdata/MasterTable.h"
#include "masterdata/StatusAdjustColumns.h"

// The columns of the three match tables after their id: the opposing breeder (person, look and rod),
// the grouping column `group` (rank or category), the enemy dragons of the rounds and the growth and
// level-up factors the result scene applies to the player's dragon.
#define MASTER_COLUMNS_Match(C, group)      \
  C(int32_t, value)                         \
  C(Lstring, name)                          \
  C(MasterEnum::Person, person)             \
  C(int32_t, group)                         \
  C(std::string, chara)                     \
  C(MasterEnum::Rod, rod)                   \
  C(std::vector<MasterEnum::Enemy>, rounds) \
  MASTER_COLUMNS_StatusAdjusts(C) C(float, ABILvUpRate) C(float, SPLvUpRate)

// The ten first-clear items of an arena or championship battle with their weights out of 100.
#define MASTER_COLUMNS_FirstRwdItems10(C) \
  C(MasterEnum::Item, firstRwdItem1)      \
  C(int32_t, firstRwdItemRate1)           \
  C(MasterEnum::Item, firstRwdItem2)      \
  C(int32_t, firstRwdItemRate2)           \
  C(MasterEnum::Item, firstRwdItem3)      \
  C(int32_t, firstRwdItemRate3)           \
  C(MasterEnum::Item, firstRwdItem4)      \
  C(int32_t, firstRwdItemRate4)           \
  C(MasterEnum::Item, firstRwdItem5)      \
  C(int32_t, firstRwdItemRate5)           \
  C(MasterEnum::Item, firstRwdItem6)      \
  C(int32_t, firstRwdItemRate6)           \
  C(MasterEnum::Item, firstRwdItem7)      \
  C(int32_t, firstRwdItemRate7)           \
  C(MasterEnum::Item, firstRwdItem8)      \
  C(int32_t, firstRwdItemRate8)           \
  C(MasterEnum::Item, firstRwdItem9)      \
  C(int32_t, firstRwdItemRate9)           \
  C(MasterEnum::Item, firstRwdItem10)     \
  C(int32_t, firstRwdItemRate10)

namespace MasterData {

// The derived arrays of a row with MASTER_COLUMNS_FirstRwdItems10: the items and their weights in
// column order.
template <class Row>
void CollectFirstRewards(const Row& row, std::vector<MasterEnum::Item>& items, std::vector<int32_t>& rates) {
  items = {row.firstRwdItem1(), row.firstRwdItem2(), row.firstRwdItem3(), row.firstRwdItem4(), row.firstRwdItem5(),
           row.firstRwdItem6(), row.firstRwdItem7(), row.firstRwdItem8(), row.firstRwdItem9(), row.firstRwdItem10()};
  rates = {row.firstRwdItemRate1(), row.firstRwdItemRate2(), row.firstRwdItemRate3(), row.firstRwdItemRate4(),
           row.firstRwdItemRate5(), row.firstRwdItemRate6(), row.firstRwdItemRate7(), row.firstRwdItemRate8(),
           row.firstRwdItemRate9(), row.firstRwdItemRate10()};
}

}  // namespace MasterData
