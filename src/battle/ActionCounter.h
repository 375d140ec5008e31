#pragma once
// The counter-attack of a dragon that avoided a hit with its avoid-counter effect: one heavy hit that
// is never avoided and never critical.
#include <cstdint>

#include "battle/Action.h"

namespace Battle {

class ActionCounter final : public Action {
 public:
  Kind kind() const override { return Kind::Counter; }
  int32_t hitCount() const override { return _hitCount; }
  void hitCount(int32_t v) override { _hitCount = v; }
  int32_t totalDamage() const override { return _totalDamage; }
  void totalDamage(int32_t v) override { _totalDamage = v; }

  // The counter of `defender` against `attacker`, who avoided-hit it; waits until the counter is done.
  static BattleRoutine CoAvoidCounter(DragonCtrl* defender);

 private:
  void ResetWork() override;
  BattleRoutine CoAction() override;

  int32_t _damage = 0;
  int32_t _totalDamage = 0;
  int32_t _hitCount = 0;
};

}  // namespace Battle
