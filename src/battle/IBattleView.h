#pragma once
// The one channel from a battle to whatever shows or follows it: numbers, gauges, combos, effect names
// and words as they happen, the course's music, sounds, effects, fades and poses as events, and every
// tick once it ran. Views only show; a battle without one runs the same. The course's one question, whether
// the screen's fade-in has finished, is answered yes when no view says otherwise.
#include <cstdint>

#include "battle/BattleEvent.h"
#include "battle/Side.h"
#include "foundation/MasterEnum/StatusEffectKind.h"

namespace MasterData {
class Ability;
}

namespace Battle {

class BattleCtrl;
class DragonCtrl;

class IBattleView {
 public:
  // A dragon was set up for the fight (its first entrance or the team's next dragon).
  virtual void OnDragonEntered(const DragonCtrl& /*dragon*/) {}
  virtual void OnHPChanged(const DragonCtrl& /*dragon*/, float /*newHP*/, float /*oldHP*/) {}
  // A damage (negative value) or heal number above the dragon.
  virtual void OnDamageShown(const DragonCtrl& /*dragon*/, int32_t /*value*/, bool /*heal*/, int32_t /*hitCount*/) {}
  // The attacker landed its hit number hitCount of the combo.
  virtual void OnHit(const DragonCtrl& /*attacker*/, int32_t /*hitCount*/, int32_t /*totalDamage*/) {}
  // The attacker's combo ended with these hits and damage.
  virtual void OnRunOutHitTimer(const DragonCtrl& /*attacker*/, int32_t /*hitCount*/, int32_t /*totalDamage*/) {}
  // An effect of this kind was added to the dragon, or reduced.
  virtual void OnStatusEffectText(const DragonCtrl& /*dragon*/, MasterEnum::StatusEffectKind /*kind*/) {}
  virtual void OnSupportWord(const DragonCtrl& /*dragon*/, const char* /*word*/) {}
  virtual void OnAbilityShown(const DragonCtrl& /*dragon*/, const MasterData::Ability& /*ability*/) {}
  virtual void OnTick(const BattleCtrl& /*battle*/) {}
  // What the course shows and plays (music, sounds, effects, poses, the round display...).
  virtual void OnBattleEvent(BattleCtrl& /*battle*/, const BattleEvent& /*event*/) {}
  virtual bool IsFadeInFinished() const { return true; }

 protected:
  ~IBattleView() = default;
};

}  // namespace Battle
