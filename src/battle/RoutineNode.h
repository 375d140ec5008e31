#pragma once
// One routine in the battle scheduler's list. Nodes are recycled; `serial` changes at every reuse so a
// RoutineRef to an ended routine never sees its successor.
#include <cstdint>

#include "battle/BattleRoutine.h"

namespace Battle {

class RoutineNode {
 public:
  RoutineNode* listPrevious = nullptr;
  RoutineNode* listNext = nullptr;
  BattleRoutine fiber;
  bool finished = false;
  // The step count at which the routine resumes; -1 for no step wait.
  int32_t waitForFrame = -1;
  RoutineRef waitForRoutine;
  IBattleWait* customWait = nullptr;
  uint32_t serial = 0;
};

}  // namespace Battle
