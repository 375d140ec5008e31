/*
 * Ties the PvP reward lottery to the current player's inventory: Lottery passes a PvPPrizeAward as
 * the winner, and its methods read and add items there, with no game counting as zero items.
 */
#include "arena/PvPPrizeAward.h"

#include "app/MuteMoneyCountUpSEScope.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace {
Inventory* PlayerInventory() {
  auto game = GameData::current();
  return game ? game->inventory.get() : nullptr;
}
}  // namespace

std::vector<const MasterData::PvPReward*> PvPPrizeAward::Lottery(int32_t rank, int32_t count) {
  PvPPrizeAward winner;
  return MasterData::PvPReward::Lottery(rank, count, winner);
}

int32_t PvPPrizeAward::GetItemNum(MasterEnum::Item item) const {
  const Inventory* inventory = PlayerInventory();
  return inventory ? inventory->GetItemNum(item) : 0;
}

void PvPPrizeAward::AddItem(MasterEnum::Item item, int32_t num) {
  // The mute scope lasts to the end of the block and so covers AddItem.
  if (Inventory* inventory = PlayerInventory()) {
    MuteMoneyCountUpSEScope mute(true);
    inventory->AddItem(item, num);
  }
}
