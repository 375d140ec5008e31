/*
 * Binds a reusable action to a fighter and runs its coroutine on that fighter's battle scheduler;
 * Prepare comes before Begin.
 */
#include "battle/Action.h"

#include "battle/BattleCtrl.h"
#include "battle/DragonCtrl.h"
#include "battle/RoutineScheduler.h"

namespace Battle {

void Action::Prepare(DragonCtrl* actor) {
  // Stops first, while owner still names the fighter whose scheduler holds the old routine.
  StopRoutine();
  done = false;
  owner = actor;
  _enemy = actor->enemy();
  ResetWork();
}

void Action::Begin() {
  _routine = owner->battle().scheduler().StartRoutine(CoAction());
}

void Action::StopRoutine() {
  if (_routine && owner != nullptr) owner->battle().scheduler().StopRoutine(_routine);
  _routine = {};
}

}  // namespace Battle
