#pragma once
// A wait of the real time the battle's ticks stand for (longer in slow motion, shorter at speed 3).
// It counts down what each step adds, so its length never depends on the clock's absolute value.
#include "battle/BattleRoutine.h"

namespace Battle {

class RoutineScheduler;

class BattleWaitForSecondsRealTime final : public IBattleWait {
 public:
  explicit BattleWaitForSecondsRealTime(float seconds, RoutineScheduler* scheduler = nullptr);
  bool keepWaiting() override;

 private:
  RoutineScheduler* _scheduler;
  double _remain;
};

}  // namespace Battle
