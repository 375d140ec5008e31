#pragma once
// The battle-point prizes won into the current game's inventory. Without a game record nothing is
// held and a prize goes nowhere.
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/PvPReward.h"

class PvPPrizeAward final : public MasterData::PvPReward::Winner {
 public:
  // `count` draws from the group of a PvP rank, each prize already in the inventory.
  static std::vector<const MasterData::PvPReward*> Lottery(int32_t rank, int32_t count);
  // The battle-point lottery: pays `count` draws' points, then draws from the player's rank; none,
  // and nothing paid, when the points are too few.
  static std::optional<std::vector<const MasterData::PvPReward*>> Buy(int32_t count);

  int32_t GetItemNum(MasterEnum::Item item) const override;
  // Adds the prize with the footer's money count-up sound muted.
  void AddItem(MasterEnum::Item item, int32_t num) override;
};
