#pragma once
#include <array>

#include "foundation/MasterEnum/StatusEffect.h"
#include "foundation/MasterEnum/TreasureEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// What a dragon gets from holding `num` or more treasures; rows stand in ascending `num`, row 0 for none.
// minion: the animation of the companion beside the dragon (negative: no companion).
#define MASTER_COLUMNS_TreasureEffect(C) \
  C(MasterEnum::TreasureEffect, id)      \
  C(int32_t, value)                      \
  C(int32_t, num)                        \
  C(MasterEnum::StatusEffect, hp)        \
  C(MasterEnum::StatusEffect, pow)       \
  C(MasterEnum::StatusEffect, hit)       \
  C(MasterEnum::StatusEffect, def)       \
  C(MasterEnum::StatusEffect, avo)       \
  C(MasterEnum::StatusEffect, spd)       \
  C(int32_t, minion)

class TreasureEffect {
  MASTER_RECORD(TreasureEffect, MASTER_COLUMNS_TreasureEffect)
  MASTER_TABLE(TreasureEffect, MasterEnum::TreasureEffect, id)

 public:
  // Indexed by StatusElement (HP .. SPD).
  const std::array<MasterEnum::StatusEffect, 6>& statusEffects() const { return statusEffects_; }
  const TreasureEffect* nextLevelRecord() const { return nextLevelRecord_; }

  // The row for a dragon holding `count` treasures.
  static const TreasureEffect* Select(int32_t count);
  static void Preprocess();

 private:
  std::array<MasterEnum::StatusEffect, 6> statusEffects_{};
  const TreasureEffect* nextLevelRecord_ = nullptr;
};
MASTER_TABLE_ALIAS(TreasureEffect)

}  // namespace MasterData
