/*
 * Names the phases of a battle as fixed integers, Initial to Ending.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class BattleSequence : int32_t {
  Initial = 0,
  RoundStart = 1,
  InCombat = 2,
  Revive = 3,
  FinishEffect = 4,
  OutLooser = 5,
  RoundBreak = 6,
  Ending = 7,
};

}  // namespace Battle
