/*
 * Checks the order and timing of a coroutine scheduler that is stepped by hand. Small routines
 * write a letter to a log or note the frame in which they resumed; each test starts some, calls
 * UpdateAllRoutines and compares the outcome. Routines are walked from newest to oldest, and this
 * order decides whether a waiter resumes in the step its target ends or one step later.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleWaitForSeconds.h"
#include "battle/BattleWaitForSecondsRealTime.h"
#include "battle/RoutineScheduler.h"

namespace {
using Battle::BattleRoutine;
using Battle::Next;
using Battle::RoutineRef;
using Battle::RoutineScheduler;

constexpr float kTick = 0.016f;

// Writes one letter per step and needs one more step to finish, since it is still suspended at its
// last yield. With 2 steps it is gone after the third update.
BattleRoutine Mark(std::string* log, char c, int steps) {
  for (int i = 0; i < steps; ++i) {
    *log += c;
    co_yield Next{};
  }
}

// Takes a pointer because the body first runs at the next step: the caller may start the waiter
// and fill in the reference afterwards. The reference must outlive the wait.
BattleRoutine WaitOn(std::string* log, char c, RoutineRef* other) {
  co_yield *other;
  *log += c;
}

BattleRoutine WaitScaled(int* resumedAt, RoutineScheduler* s, float seconds) {
  Battle::BattleWaitForSeconds wait(seconds, s);
  co_yield wait;
  *resumedAt = s->currentFrame();
}

BattleRoutine WaitReal(int* resumedAt, RoutineScheduler* s, float seconds) {
  Battle::BattleWaitForSecondsRealTime wait(seconds, s);
  co_yield wait;
  *resumedAt = s->currentFrame();
}

BattleRoutine YieldFloat(int* resumedAt, RoutineScheduler* s, float seconds) {
  co_yield seconds;
  *resumedAt = s->currentFrame();
}

TEST(RoutineScheduler, RunsNewestFirstAndStartsAtTheNextStep) {
  RoutineScheduler s;
  std::string log;
  s.StartRoutine(Mark(&log, 'a', 2));
  s.StartRoutine(Mark(&log, 'b', 2));
  EXPECT_EQ(log, "");
  s.UpdateAllRoutines(kTick, 1.f);
  s.UpdateAllRoutines(kTick, 1.f);
  EXPECT_EQ(log, "baba");
  s.UpdateAllRoutines(kTick, 1.f);
  EXPECT_FALSE(s.HasRoutines());
  // An empty routine is refused and yields a false reference.
  EXPECT_FALSE(s.StartRoutine(BattleRoutine()));
}

// The walk is n, x, o. In the second step n looks while x is still alive, then x ends, then o
// finds it finished.
TEST(RoutineScheduler, AWaiterOlderThanTheNodeEndingInTheStepResumesInThatStep) {
  RoutineScheduler s;
  std::string log;
  RoutineRef awaited;
  s.StartRoutine(WaitOn(&log, 'o', &awaited));  // older waiter
  awaited = s.StartRoutine(Mark(&log, 'x', 1));
  s.StartRoutine(WaitOn(&log, 'n', &awaited));  // newer waiter
  s.UpdateAllRoutines(kTick, 1.f);              // waiters yield the node; x runs once
  EXPECT_EQ(log, "x");
  s.UpdateAllRoutines(kTick, 1.f);  // x ends: the newer waiter was walked before it, the older after
  EXPECT_EQ(log, "xo");
  s.UpdateAllRoutines(kTick, 1.f);
  EXPECT_EQ(log, "xon");
}

// A wait rounds up to whole ticks of 0.016 s: 0.5 / 0.016 = 31.25 gives 32, and 0.4 / 0.016 gives
// exactly 25. At scale 0.3 a tick lasts 0.0533 s of real time, so 1 s takes 18.75, hence 19.
TEST(RoutineScheduler, WaitsCountWholeTicks) {
  struct Case {
    float seconds;
    float timeScale;
    bool realTime;
    int ticks;
  };
  // 0 and below resume at the next step; 0.5 s takes 32 ticks; 1 s of real time in the 0.3 slow
  // motion takes 19 ticks while 1 s of battle time still takes 63.
  const Case cases[] = {{0.f, 1.f, false, 1},  {-1.f, 1.f, false, 1},  {0.5f, 1.f, false, 32}, {0.4f, 1.f, false, 25},
                        {1.f, 0.3f, true, 19}, {1.f, 0.3f, false, 63}, {1.f, 1.f, true, 63}};
  for (const Case& c : cases) {
    for (int kind = 0; kind < 2; ++kind) {
      // A yielded float counts battle time, so it has no real-time variant to compare.
      if (kind == 1 && c.realTime) continue;
      RoutineScheduler s;
      // Some ticks first: the result must not depend on the clock's value at the start.
      for (int i = 0; i < 1237; ++i) s.UpdateAllRoutines(kTick / c.timeScale, c.timeScale);
      int resumedAt = -1;
      s.StartRoutine(c.realTime  ? WaitReal(&resumedAt, &s, c.seconds)
                     : kind == 0 ? WaitScaled(&resumedAt, &s, c.seconds)
                                 : YieldFloat(&resumedAt, &s, c.seconds));
      s.UpdateAllRoutines(kTick / c.timeScale, c.timeScale);  // runs to its wait
      // Read after the step that reached the wait, so the difference counts just the steps spent
      // waiting.
      const int started = s.currentFrame();
      for (int i = 0; i < 200 && resumedAt < 0; ++i) s.UpdateAllRoutines(kTick / c.timeScale, c.timeScale);
      EXPECT_EQ(resumedAt - started, c.ticks) << c.seconds << " s at scale " << c.timeScale << " kind " << kind;
    }
  }
}

// Unlike stopping one routine, stopping all does not release the waiter: w is missing from the
// log.
TEST(RoutineScheduler, StopAllDropsAWaiterAndTheRoutineItWaitsFor) {
  RoutineScheduler s;
  std::string log;
  RoutineRef awaited = s.StartRoutine(Mark(&log, 'x', 5));
  s.StartRoutine(WaitOn(&log, 'w', &awaited));
  s.UpdateAllRoutines(kTick, 1.f);
  s.StopAllRoutines();
  for (int i = 0; i < 5; ++i) s.UpdateAllRoutines(kTick, 1.f);
  EXPECT_EQ(log, "x");
  EXPECT_FALSE(s.HasRoutines());
}

TEST(RoutineScheduler, AStoppedRoutineReleasesItsWaiterAndARecycledNodeIsNotConfused) {
  RoutineScheduler s;
  std::string log;
  RoutineRef awaited = s.StartRoutine(Mark(&log, 'x', 100));
  s.StartRoutine(WaitOn(&log, 'w', &awaited));
  s.UpdateAllRoutines(kTick, 1.f);
  s.StopRoutine(awaited);
  s.StartRoutine(Mark(&log, 'y', 100));  // may reuse the stopped node
  // The newest, y, runs first, then w sees that its target is gone. Were a reused node taken for
  // x, w would go on waiting for y.
  s.UpdateAllRoutines(kTick, 1.f);
  EXPECT_EQ(log, "xyw");
}
}  // namespace
