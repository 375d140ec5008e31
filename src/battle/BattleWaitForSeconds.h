#pragma once
// A wait of scaled battle time. It is counted in whole ticks from the step it starts in, so it lasts
// the same number of ticks whatever the scheduler's clock read when it began.
#include <cstdint>

#include "battle/BattleRoutine.h"

namespace Battle {

class RoutineScheduler;

class BattleWaitForSeconds final : public IBattleWait {
 public:
  // Without a scheduler, the current battle's.
  explicit BattleWaitForSeconds(float seconds, RoutineScheduler* scheduler = nullptr);
  bool keepWaiting() override;

 private:
  RoutineScheduler* _scheduler;
  int32_t _endFrame;
};

}  // namespace Battle
