#pragma once
// The battle's own routine runner, stepped once per battle tick. Routines run newest first; waits are
// counted in whole steps, so a battle never depends on the float sum of its clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleRoutine.h"
#include "battle/RoutineNode.h"

namespace Battle {

class RoutineScheduler {
 public:
  // The tick every scaled wait is counted in.
  static constexpr float kTickSeconds = 0.016f;

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Links the routine at the head; it first runs at the next step. None for an empty routine.
  RoutineRef StartRoutine(BattleRoutine routine);
  // Ends the routine (its locals are destroyed); a routine waiting on it resumes at its next step.
  void StopRoutine(RoutineRef ref);
  // Drops every routine; none of them resumes, and their waiters are dropped with them.
  void StopAllRoutines();
  bool HasRoutines() const { return _first != nullptr; }

  // One step. `unscaledDeltaTime` is the real time the step stands for, `timeScale` the speed.
  void UpdateAllRoutines(float unscaledDeltaTime, float timeScale);

  int32_t currentFrame() const { return _currentFrame; }
  float time() const { return _time; }
  float realTime() const { return _realTime; }
  float deltaTime() const { return _deltaTime; }
  float unscaledDeltaTime() const { return _unscaledDeltaTime; }

  // Whole steps a scaled wait of `seconds` lasts: at least one, so a wait of 0 or less ends at the
  // next step instead of never.
  static int32_t StepsFor(float seconds);

 private:
  void UpdateRoutine(RoutineNode* node);
  void AddRoutine(RoutineNode* node);
  void RemoveRoutine(RoutineNode* node);
  void Recycle(RoutineNode* node);
  RoutineNode* NewNode();

  RoutineNode* _first = nullptr;
  int32_t _currentFrame = 0;
  float _time = 0.f;
  float _realTime = 0.f;
  float _deltaTime = 0.f;
  float _unscaledDeltaTime = 0.f;
  bool _stepping = false;
  std::vector<std::unique_ptr<RoutineNode>> _nodes;
  std::vector<RoutineNode*> _free;
  std::vector<RoutineNode*> _endedInStep;
};

}  // namespace Battle
