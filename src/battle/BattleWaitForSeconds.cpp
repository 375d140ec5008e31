/*
 * Converts the seconds into an end frame once, at construction, and then compares the scheduler's
 * frame counter with it; without a scheduler the wait is over at once.
 */
#include "battle/BattleWaitForSeconds.h"

#include "battle/BattleCtrl.h"
#include "battle/RoutineScheduler.h"

namespace Battle {

BattleWaitForSeconds::BattleWaitForSeconds(float seconds, RoutineScheduler* scheduler)
    : _scheduler(scheduler != nullptr ? scheduler : BattleCtrl::routineScheduler()),
      _endFrame(_scheduler != nullptr ? _scheduler->currentFrame() + RoutineScheduler::StepsFor(seconds) : 0) {}

bool BattleWaitForSeconds::keepWaiting() {
  return _scheduler != nullptr && _scheduler->currentFrame() < _endFrame;
}

}  // namespace Battle
