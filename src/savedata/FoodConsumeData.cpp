/*
 * Counts eaten foods by limit level 1 to 3 and subtracts them from what the dragon's rank allows.
 */
#include "savedata/FoodConsumeData.h"

#include <algorithm>

#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
using savefmt::F;
const savefmt::KeyedFormat kFormat{F("normal", &FoodConsumeData::normal), F("rare", &FoodConsumeData::rare),
                                   F("king", &FoodConsumeData::king)};
}  // namespace

SAVE_RECORD_FORMAT(FoodConsumeData, kFormat)

void FoodConsumeData::Consume(const MasterData::Item& mstItem, int32_t num) {
  switch (mstItem.foodLimitLv()) {
    case 1: normal += num; break;
    case 2: rare += num; break;
    case 3: king += num; break;
    default: break;
  }
}

int32_t FoodConsumeData::GetUsableNum(int32_t foodLimitLv) const {
  const auto game = GameData::current();
  // Without a current dragon the limits of rank 0 apply.
  const int32_t rank = game && game->currentDragon ? game->currentDragon->rank : 0;
  const Garden::FoodConsumeLimit limit = Utility::SafeGetArrayElem(VarietyParam::instance().FoodConsumeLimits, rank);
  int32_t left = 0;
  switch (foodLimitLv) {
    case 1: left = limit.normal - normal; break;
    case 2: left = limit.rare - rare; break;
    case 3: left = limit.king - king; break;
    // Other levels give 0, although Consume does not count such foods.
    default: break;
  }
  // The count can exceed the limit: with a limit of 5 and 7 eaten, -2 becomes 0.
  return std::max(left, 0);
}
