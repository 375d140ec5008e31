#pragma once
// The live treasure source of the saved dragons: the inventory's treasure counts by race, cached,
// with every observing dragon told when one of them changes. One for the whole process.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "savedata/ITreasurePossession.h"
#include "savedata/MasterIds.h"

class TreasurePossessionInventory final : public ITreasurePossession {
 public:
  struct Possession {
    int32_t num = 0;
  };

  static std::shared_ptr<TreasurePossessionInventory> instance();

  int32_t PossessNum(int32_t raceSeqNum) override;
  // No duplicate check: each dragon registers once, when it is loaded.
  void ObserveChangeNum(const std::shared_ptr<ITreasurePossessNumObserver>& observer) override;

  // Re-reads one treasure's count (after every change of a treasure count in the inventory).
  void UpdateNum(MasterEnum::Item treasureItemID);
  // Re-reads one race's count and tells the observers when it changed; none for a sequence number
  // outside the race table.
  Possession* UpdateByInventory(MasterEnum::Item itemID, int32_t raceSeqNum);
  void NotifyChangeNum();

 private:
  std::vector<std::optional<Possession>>& numBySeqNum();

  std::vector<std::optional<Possession>> _numBySeqNum;
  std::vector<std::weak_ptr<ITreasurePossessNumObserver>> _possesNumOberserList;
};
