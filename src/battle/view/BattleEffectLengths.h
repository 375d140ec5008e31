#pragma once
// The effect lengths a battle waits for, read from the effects' templates for its start record.
#include "battle/BattleCtrl.h"
#include "foundation/MasterEnum/Effect.h"

namespace Battle {

class BattleEffectLengths {
 public:
  // How long an effect plays in scaled seconds: its longest particle system's emission and last
  // particles (0 without a template, or for a loop, which only a stop ends).
  static float PlaySeconds(MasterEnum::Effect id);
  // Writes every length the fight waits for into the start record.
  static void Fill(BattleCtrl::StartParam& param);
};

}  // namespace Battle
