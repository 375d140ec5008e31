#pragma once
// What a dragon does to the other: a routine on the battle scheduler that plays the attack, resolves
// each hit with the fighter's formulas and ends with `done`. Each fighter keeps one action of each
// kind and reuses it, so a running battle does not allocate per attack.
#include <cstdint>

#include "battle/BattleRoutine.h"

namespace Battle {

class DragonCtrl;

class Action {
 public:
  enum class Kind : int32_t { Beat = 1, Counter = 2, Special = 3 };

  virtual ~Action() = default;
  virtual Kind kind() const = 0;
  virtual bool multiBeat() const { return false; }
  virtual bool acceptInterrupt() const { return false; }
  virtual int32_t hitCount() const = 0;
  virtual void hitCount(int32_t v) = 0;
  virtual int32_t totalDamage() const = 0;
  virtual void totalDamage(int32_t v) = 0;
  virtual void RequestInterrupt() {}

  // A fresh action of this owner against the owner's enemy.
  void Prepare(DragonCtrl* actor);
  void Begin();
  // The action then never counts as done.
  void StopRoutine();

  bool done = false;
  DragonCtrl* owner = nullptr;

 protected:
  virtual void ResetWork() = 0;
  virtual BattleRoutine CoAction() = 0;

  DragonCtrl* _enemy = nullptr;
  RoutineRef _routine;
};

}  // namespace Battle
