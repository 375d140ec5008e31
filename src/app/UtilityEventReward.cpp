/*
 * Draws a prize by weighted lottery, then shows and pays it in one coroutine. The group from
 * EventReward::Select is edited in place before the draw, so the row index, the rates and the
 * cached items must stay aligned. A missing event, group, game or an emptied group ends the
 * routine without a prize.
 */
#include "app/UtilityEventReward.h"

#include <string>

#include "app/ItemGetDialog.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/MasterEnum/ItemCategory.h"
#include "foundation/Utility.h"
#include "masterdata/Event.h"
#include "masterdata/EventReward.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {
// Null counts as not unique, so a row whose item lookup failed stays in the group.
bool IsUniqueKind(const MasterData::Item* item) {
  return item != nullptr && (item->category() == MasterEnum::ItemCategory::ItemCategory_Contract ||
                             item->category() == MasterEnum::ItemCategory::ItemCategory_Accessory);
}

// Owned contract items and accessories leave the group (the change lasts until the next preprocessing).
void RemoveOwnedPrizes(MasterData::EventReward::Group& group, const Inventory* inventory) {
  group.mstItemsCache.resize(group.recordList.size(), nullptr);
  // Walks from back to front, so that a removal does not shift rows still to be visited. The
  // signed index lets an empty list start at -1 and skip the loop.
  for (auto i = static_cast<int32_t>(group.recordList.size()) - 1; i >= 0; --i) {
    const auto k = static_cast<size_t>(i);
    const MasterData::EventReward* row = group.recordList[k];
    if (row == nullptr || row->item() == MasterEnum::Item::None) continue;
    if (group.mstItemsCache[k] == nullptr) group.mstItemsCache[k] = MasterData::Item::Select(row->item());
    if (IsUniqueKind(group.mstItemsCache[k]) && inventory != nullptr && inventory->GetItemNum(row->item()) >= 1) {
      group.RemoveAt(i);
    }
  }
}
}  // namespace

eng::Routine Utility::CoGetEventRewardItem(const MasterData::Event* mstEvent, int32_t group) {
  if (mstEvent == nullptr) co_return;
  MasterData::EventReward::Group* rewards = MasterData::EventReward::Select(mstEvent->id(), group);
  if (rewards == nullptr) {
    eng::Log::Error(eng::sys::Format("イベント:{0} group:{1} のEventRewardの設定が存在しません",
                                     static_cast<int32_t>(mstEvent->id()), group));
    co_return;
  }
  const auto game = GameData::current();
  if (!game) co_return;
  // Must come before the draw: it takes out owned prizes and fills the item cache read below.
  RemoveOwnedPrizes(*rewards, game->inventory.get());
  if (rewards->recordList.empty()) co_return;
  const int32_t index = LotteryByRateArray(rewards->rateList, rewards->totalRate);
  // Covers a draw that gives no usable index, such as -1.
  if (index < 0 || static_cast<size_t>(index) >= rewards->recordList.size()) co_return;
  const MasterData::EventReward* row = rewards->recordList[static_cast<size_t>(index)];
  if (row->item() != MasterEnum::Item::None) {
    const MasterData::Item* item = rewards->mstItemsCache[static_cast<size_t>(index)];
    // Taken before the wait: a language switch during the dialog rebuilds the rows.
    const MasterEnum::Item id = row->item();
    const int32_t num = row->itemNum();
    co_await ItemGetDialog::CoOpen(item, num);
    // The current game is fetched again because it may have been replaced or closed while the
    // dialog was open.
    if (const auto now = GameData::current(); now && now->inventory) now->inventory->AddItem(id, num);
    co_return;
  }
  const int32_t gold = row->gold();
  game->AddMoney(gold, true);
  co_await ItemGetDialog::CoOpen(gold);
}
