/*
 * Draws PvP prizes and pays them into the current game's inventory. Lottery hands an award object
 * to the master data's draw, and Buy puts the payment in front of it.
 */
#include "pvp/PvPPrizeAward.h"

#include "app/MuteMoneyCountUpSEScope.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/PvPData.h"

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

std::optional<std::vector<const MasterData::PvPReward*>> PvPPrizeAward::Buy(int32_t count) {
  auto game = GameData::current();
  if (!game || !game->pvpData) return std::nullopt;
  // The count is tested first, so zero or a negative count never reaches ConsumeBP. Points are
  // taken before the draw.
  if (count <= 0 || !game->pvpData->ConsumeBP(count * VarietyParam::instance().GachaConsumeBP)) return std::nullopt;
  return Lottery(game->pvpData->rank, count);
}

int32_t PvPPrizeAward::GetItemNum(MasterEnum::Item item) const {
  const Inventory* inventory = PlayerInventory();
  return inventory ? inventory->GetItemNum(item) : 0;
}

void PvPPrizeAward::AddItem(MasterEnum::Item item, int32_t num) {
  if (Inventory* inventory = PlayerInventory()) {
    // The scope object must outlive the AddItem call, so both stand in the same block.
    MuteMoneyCountUpSEScope mute(true);
    inventory->AddItem(item, num);
  }
}
