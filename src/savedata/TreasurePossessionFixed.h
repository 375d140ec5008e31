#pragma once
// The treasure source of an opponent's dragon: fixed counts by race that never change.
#include <cstdint>
#include <memory>
#include <vector>

#include "savedata/ITreasurePossession.h"
#include "savedata/MasterIds.h"

class TreasurePossessionFixed final : public ITreasurePossession {
 public:
  TreasurePossessionFixed();

  int32_t PossessNum(int32_t raceSeqNum) override;
  void ObserveChangeNum(const std::shared_ptr<ITreasurePossessNumObserver>&) override {}

  // The count comes from outside (an enemy row, another player's team): it is kept within
  // 0 … the treasure limit, and an unknown race stores nothing.
  void UpdateByInventory(MasterEnum::DragonRace raceID, int32_t num);

 private:
  std::vector<int32_t> _numBySeqNum;
};
