/*
 * Settles a won match for all kinds of match, using only the virtual getters, so a subclass
 * changes the payout by what it returns. Gold and daily points are handled as item ids but paid as
 * currency, not put in the inventory.
 */
#include "arena/MatchMasterWrapper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "savedata/AchievementUtil.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace Result {

namespace {
constexpr MasterEnum::Item kGold = MasterEnum::Item::Item_0501;
constexpr MasterEnum::Item kDailyPoint = MasterEnum::Item::Item_0502;
}  // namespace

void MatchMasterWrapper::ApplyClearRewards(bool& firstClear) {
  firstClear = false;
  // Read once before SetCleared, because the choice of reward and the marking below must agree.
  const bool cleared = IsCleared();
  // 64 bits wide, so that adding a gold item's count cannot overflow before the clamp below.
  int64_t money = 0;
  MasterEnum::Item item = MasterEnum::Item::None;
  int32_t count = 0;
  if (cleared) {
    money = rewardMoney();
    item = rewardItem();
    count = rewardItemNum();
  } else {
    money = firstRwdMoney();
    item = firstRwdItem();
    count = firstRwdItemNum();
  }
  const auto game = GameData::current();
  if (item == kGold) {
    // Money of 500 with a gold item of count 3 is paid as one sum of 503.
    money += count;
  } else if (item != MasterEnum::Item::None && item != kDailyPoint && game && game->inventory) {
    game->inventory->AddItem(item, count);
  }
  if (!cleared) {
    firstClear = true;
    SetCleared();
  }
  const auto dragon = game ? game->currentDragon : nullptr;
  if (money >= 1 && game) {
    // Both the payment and the dragon's prize total stop at the int32 maximum instead of wrapping.
    const auto amount = static_cast<int32_t>(std::min<int64_t>(money, std::numeric_limits<int32_t>::max()));
    game->AddMoney(amount, false);
    if (dragon)
      dragon->prize =
          static_cast<int32_t>(std::min<int64_t>(int64_t{dragon->prize} + amount, std::numeric_limits<int32_t>::max()));
  }
  if (item == kDailyPoint && count >= 1 && game) game->AddDP(count);
  AchievementUtil::AddProgress(MasterEnum::AchievementKind::Win, 1);
  // Passes the running total, not this win's share, so it must follow the update of prize above.
  if (dragon) AchievementUtil::SetProgress(MasterEnum::AchievementKind::Prize, dragon->prize);
}

std::array<float, 6> MatchMasterWrapper::GetAdjustValues() const {
  return {HPAdjust(), POWAdjust(), HITAdjust(), DEFAdjust(), AVOAdjust(), SPDAdjust()};
}

}  // namespace Result
