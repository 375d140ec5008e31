#include "battle/BattleWaitForSecondsRealTime.h"

#include "battle/BattleCtrl.h"
#include "battle/RoutineScheduler.h"

namespace Battle {

BattleWaitForSecondsRealTime::BattleWaitForSecondsRealTime(float seconds, RoutineScheduler* scheduler)
    : _scheduler(scheduler != nullptr ? scheduler : BattleCtrl::routineScheduler()), _remain(seconds) {}

bool BattleWaitForSecondsRealTime::keepWaiting() {
  if (_scheduler == nullptr) return false;
  _remain -= static_cast<double>(_scheduler->unscaledDeltaTime());
  // Float noise of a whole number of ticks does not add one.
  return _remain > 1e-6;
}

}  // namespace Battle
