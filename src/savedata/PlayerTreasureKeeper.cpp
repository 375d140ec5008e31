/*
 * Connects the treasure lottery to the player's saved state by forwarding counts and additions to
 * the objects that own them. It holds no data itself, so one shared instance serves all callers.
 */
#include "savedata/PlayerTreasureKeeper.h"

#include "engine/core/Log.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/TreasurePossessionInventory.h"

PlayerTreasureKeeper& PlayerTreasureKeeper::instance() {
  static PlayerTreasureKeeper keeper;
  return keeper;
}

int32_t PlayerTreasureKeeper::PossessNum(int32_t raceSeqNumber) const {
  return TreasurePossessionInventory::instance()->PossessNum(raceSeqNumber);
}

void PlayerTreasureKeeper::AddItem(MasterEnum::Item item, int32_t num) {
  // The record is fetched on each call, so an item goes to whichever game is current at that
  // moment.
  const auto game = GameData::current();
  if (!game || !game->inventory) {
    eng::Log::Error("[TreasureLotTable.Lottery] no game record to add the treasure to");
    return;
  }
  game->inventory->AddItem(item, num);
}
