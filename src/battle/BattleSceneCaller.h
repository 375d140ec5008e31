#pragma once
#include <cstdint>

namespace Battle {

// Who started a battle: decides the time-up rule and the scene that follows.
enum class BattleSceneCaller : int32_t {
  Areana = 0,
  PvP = 1,
  Event = 2,
  ADV = 3,
  BattlePrepare = 4,
  AutoBattlePrepare = 5,
};

}  // namespace Battle
