/*
 * Runs battle routines step by step from one linked list. StartRoutine puts a routine in the list,
 * UpdateAllRoutines advances the clocks and resumes those whose wait is over, and UpdateRoutine
 * turns what a routine yields into its next wait. Ended routines give their node back for reuse,
 * but during a step this is put off until the walk is done, because the walk still follows their
 * links.
 */
#include "battle/RoutineScheduler.h"

#include <cmath>

namespace Battle {

RoutineScheduler::~RoutineScheduler() {
  StopAllRoutines();
}

int32_t RoutineScheduler::StepsFor(float seconds) {
  // Written as a negation so that NaN also gives one step, along with zero and negative times.
  if (!(seconds > 0.f)) return 1;
  // A wait that is a whole number of ticks up to float noise (0.4 s) takes exactly that many.
  const double steps = std::ceil(static_cast<double>(seconds) / static_cast<double>(kTickSeconds) - 1e-4);
  // Capped before the cast, since a larger double would not fit into int32_t.
  if (steps >= 1e9) return 1000000000;
  // A tiny positive wait can round to 0 once the tolerance is taken off; it still takes one step.
  return steps < 1.0 ? 1 : static_cast<int32_t>(steps);
}

RoutineNode* RoutineScheduler::NewNode() {
  if (_free.empty()) {
    // Nodes are allocated one by one, so pointers in the list and in refs stay valid when _nodes
    // grows.
    _nodes.push_back(std::make_unique<RoutineNode>());
    return _nodes.back().get();
  }
  RoutineNode* node = _free.back();
  _free.pop_back();
  return node;
}

RoutineRef RoutineScheduler::StartRoutine(BattleRoutine routine) {
  if (!routine) return {};
  RoutineNode* node = NewNode();
  node->fiber = std::move(routine);
  node->finished = false;
  node->waitForFrame = -1;
  node->waitForRoutine = {};
  node->customWait = nullptr;
  ++node->serial;
  AddRoutine(node);
  return {node, node->serial};
}

// Adds at the front, behind a walk in progress: a routine started during a step first runs in the
// next one.
void RoutineScheduler::AddRoutine(RoutineNode* node) {
  node->listPrevious = nullptr;
  node->listNext = _first;
  if (_first != nullptr) _first->listPrevious = node;
  _first = node;
}

void RoutineScheduler::RemoveRoutine(RoutineNode* node) {
  if (node->listPrevious != nullptr) node->listPrevious->listNext = node->listNext;
  if (node->listNext != nullptr) node->listNext->listPrevious = node->listPrevious;
  if (_first == node) _first = node->listNext;
  // During a step the walk may still hold this node as its next one: its links stay until the step
  // ends, and the walk skips finished nodes.
  if (_stepping) {
    _endedInStep.push_back(node);
  } else {
    Recycle(node);
  }
}

void RoutineScheduler::Recycle(RoutineNode* node) {
  node->fiber.Reset();
  node->listPrevious = nullptr;
  node->listNext = nullptr;
  node->waitForRoutine = {};
  node->customWait = nullptr;
  ++node->serial;
  _free.push_back(node);
}

void RoutineScheduler::StopRoutine(RoutineRef ref) {
  if (!ref.IsRunning()) return;
  // Marked before unlinking, so a walk that already holds this node as its next skips it.
  ref.node->finished = true;
  RemoveRoutine(ref.node);
}

void RoutineScheduler::StopAllRoutines() {
  while (_first != nullptr) {
    RoutineNode* node = _first;
    // Moved on before Recycle, which clears the node's links. During a step the links are kept for
    // the walk.
    _first = node->listNext;
    if (_stepping) {
      node->finished = true;
      _endedInStep.push_back(node);
    } else {
      Recycle(node);
    }
  }
}

// One call is one step. The time scale changes the clocks but not the waits, which count steps.
void RoutineScheduler::UpdateAllRoutines(float unscaledDeltaTime, float timeScale) {
  _deltaTime = unscaledDeltaTime * timeScale;
  _unscaledDeltaTime = unscaledDeltaTime;
  _time += unscaledDeltaTime * timeScale;
  _realTime += unscaledDeltaTime;
  _currentFrame += 1;

  _stepping = true;
  RoutineNode* node = _first;
  while (node != nullptr) {
    // Read before the routine runs, as resuming it may change the list.
    RoutineNode* next = node->listNext;
    if (node->finished) {
      node = next;
      continue;
    }
    if (node->waitForFrame >= 1) {
      if (_currentFrame >= node->waitForFrame) {
        // The wait is cleared before resuming, because UpdateRoutine sets only the new one; a
        // leftover step wait would be tested ahead of a routine or custom wait.
        node->waitForFrame = -1;
        UpdateRoutine(node);
      }
    } else if (node->waitForRoutine) {
      if (!node->waitForRoutine.IsRunning()) {
        node->waitForRoutine = {};
        UpdateRoutine(node);
      }
    } else if (node->customWait != nullptr) {
      if (!node->customWait->keepWaiting()) {
        node->customWait = nullptr;
        UpdateRoutine(node);
      }
    } else {
      UpdateRoutine(node);
    }
    node = next;
  }
  _stepping = false;
  // The walk is over, so nothing in it needs the old links now.
  for (RoutineNode* ended : _endedInStep) Recycle(ended);
  _endedInStep.clear();
}

void RoutineScheduler::UpdateRoutine(RoutineNode* node) {
  if (!node->fiber.Resume()) {
    node->finished = true;
    RemoveRoutine(node);
    return;
  }
  const BattleYield& y = node->fiber.yielded();
  switch (y.kind) {
    case BattleYield::Kind::Steps:
      // A negative count would never match; it waits one step like 0 and 1.
      node->waitForFrame = _currentFrame + (y.steps < 1 ? 1 : y.steps);
      break;
    case BattleYield::Kind::Seconds: node->waitForFrame = _currentFrame + StepsFor(y.seconds); break;
    case BattleYield::Kind::Routine:
      // Waiting on a routine that has already ended resumes at the next step.
      if (y.routine.IsRunning()) {
        node->waitForRoutine = y.routine;
      } else {
        node->waitForFrame = _currentFrame + 1;
      }
      break;
    // The wait object is borrowed and must live until it stops waiting. A null one means no wait,
    // so the routine resumes at the next step.
    case BattleYield::Kind::Custom: node->customWait = y.custom; break;
  }
}

}  // namespace Battle
