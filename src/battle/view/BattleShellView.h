#pragma once
// What the battle's course asks of the shell, heard through the battle's view channel: its music and
// sounds, the scene's fade-in and its end, and the set-up's preloads of sprite data and effects.
#include "battle/IBattleView.h"

namespace Battle {

class BattleShellView final : public IBattleView {
 public:
  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;
  bool IsFadeInFinished() const override;
};

}  // namespace Battle
