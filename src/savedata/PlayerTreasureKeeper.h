#pragma once
// The treasure lottery's view of the player's treasures: the live counts of the saved dragons'
// treasure source and the inventory of the current game record.
#include "masterdata/TreasureLotTable.h"

class PlayerTreasureKeeper final : public MasterData::TreasureLotTable::Keeper {
 public:
  static PlayerTreasureKeeper& instance();

  int32_t PossessNum(int32_t raceSeqNumber) const override;
  // Nothing without a game record.
  void AddItem(MasterEnum::Item item, int32_t num) override;
};
