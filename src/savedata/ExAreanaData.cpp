/*
 * Draws which first-clear reward each match will pay and tells which ranks are open. Initialize
 * makes the ranks and then has ResetFirstRewardItemIndex draw for all of them. Each draw filters
 * the match's reward table by what the player holds, picks by rate and stores an index into the
 * unfiltered table on the battle entry.
 */
#include "savedata/ExAreanaData.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Item.h"
#include "savedata/GameData.h"
#include "savedata/TreasurePossessionInventory.h"

namespace {

const char* RankName(ExAreanaRank rank) {
  static constexpr std::array<const char*, 6> kNames = {"D", "C", "B", "A", "S", "SS"};
  // A negative rank turns into a huge size_t, so the single bound test covers both ends.
  const auto i = static_cast<size_t>(rank);
  return i < kNames.size() ? kNames[i] : "?";
}

// A contract item or accessory already held, or a treasure whose race is at its limit, cannot be paid.
bool CannotReceive(MasterEnum::Item item, const Inventory* inventory) {
  const MasterData::Item* row = MasterData::Item::Select(item);
  // An unknown item stays in the draw, as do contracts and accessories when there is no inventory.
  if (row == nullptr) return false;
  switch (row->category()) {
    case MasterEnum::ItemCategory::ItemCategory_Contract:
    case MasterEnum::ItemCategory::ItemCategory_Accessory:
      return inventory != nullptr && inventory->GetItemNum(item) >= 1;
    case MasterEnum::ItemCategory::ItemCategory_Treasure:
      return TreasurePossessionInventory::instance()->PossessNum(MasterData::Item::ConvertToRaceSeqNum(item)) >=
             VarietyParam::instance().TreasureMaxPossessNum;
    default: return false;
  }
}

}  // namespace

void ExAreanaData::Initialize() {
  MakeRanks();
  eng::Log::Info("ExAreanaData.Initialize");
  ResetFirstRewardItemIndex(ExAreanaRank::D);
}

void ExAreanaData::ResetFirstRewardItemIndex(ExAreanaRank resetBottomRank) {
  eng::Log::Info(std::string("ResetFirstRewardItemIndex:") + RankName(resetBottomRank));
  const auto game = GameData::current();
  const Inventory* inventory = game ? game->inventory.get() : nullptr;
  for (const MasterData::ExAreana& row : MasterData::ExAreana::recoards()) {
    if (row.id() == MasterEnum::ExAreana::None || row.rank() < static_cast<int32_t>(resetBottomRank)) continue;
    MasterData::ExAreana::RateSet rateSet = row._rateSet();
    std::vector<int32_t> positions(rateSet.firstRwdItems.size());
    // positions remembers the original index of each remaining reward. If the middle one of three
    // is removed it holds 0 and 2, so drawing 1 stores index 2.
    std::iota(positions.begin(), positions.end(), 0);
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (int32_t i = static_cast<int32_t>(rateSet.firstRwdItems.size()) - 1; i >= 0; --i) {
      const MasterEnum::Item item = rateSet.firstRwdItems[static_cast<size_t>(i)];
      if (item == MasterEnum::Item::None || !CannotReceive(item, inventory)) continue;
      rateSet.RemoveAt(i);
      positions.erase(positions.begin() + i);
    }
    const auto battle = GetOrAddBattle(row.id());
    if (positions.empty()) continue;
    const int32_t drawn = Utility::LotteryByRateArray(rateSet.firstRwdRates, rateSet.totalRate);
    // A draw outside the list lands on the first or last remaining reward.
    battle->firstRwdItemIndex =
        positions[static_cast<size_t>(std::clamp<int32_t>(drawn, 0, static_cast<int32_t>(positions.size()) - 1))];
  }
}

bool ExAreanaData::IsOpened(ExAreanaRank rank) const {
  // A rank without an entry counts as closed, and SetOpen ignores it.
  const auto entry = RankAt(static_cast<int32_t>(rank));
  return entry && entry->opened;
}

void ExAreanaData::SetOpen(ExAreanaRank rank) {
  if (const auto entry = RankAt(static_cast<int32_t>(rank))) entry->opened = true;
}
