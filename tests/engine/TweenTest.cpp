/*
 * Checks tweens and sequences by passing time steps straight to Tween::Update, with no engine or
 * frames involved. A tween is active process-wide from its creation and advances only in passes of
 * its own update type, reading and writing its value through the lambdas it was given. Those
 * lambdas refer to locals of the test, so no tween may be updated after its test has ended; the
 * fixture resets the process statics for that reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // The endless loop below is still active when its test returns, and must not carry over into the
  // next one.
  void TearDown() override { eng::ResetProcessStatics(); }
  // Normal-phase pass with equal scaled and unscaled time.
  static void Step(float dt, int n = 1) {
    for (int i = 0; i < n; ++i) eng::Tween::Update(eng::UpdateType::Normal, dt, dt);
  }
};

// A bare engine object to serve as a target whose destruction the tweens can notice.
class Thing : public eng::Object {
 public:
  Thing() : eng::Object("thing") {}
};

TEST_F(TweenTest, MovesFromStartToEndWithEaseAndDelay) {
  float v = 2.0f;
  bool done = false;
  auto t = eng::Tween::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f)
               .SetEase(eng::Ease::Linear)
               .SetDelay(0.5f)
               .OnComplete([&] { done = true; });
  Step(0.25f);
  EXPECT_FLOAT_EQ(v, 2.0f);  // still in the delay
  v = 0.0f;                  // the start is taken when the delay ends
  // 0.75 s in all, less the 0.5 s delay, is a quarter of the way from 0 to 4.
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 1.0f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 3.0f);
  EXPECT_FALSE(done);
  // 1.25 s into a 1 s tween: the value stops at the end and does not overshoot.
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 4.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(eng::Tween::TotalActive(), 0);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyShould) {
  float v = 0.0f;
  eng::Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
      .SetEase(eng::Ease::Linear)
      .SetLoops(2, eng::LoopType::Yoyo);
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.5f);
  // At 1.25 s the second loop is 0.25 s old and runs backwards: 1 - 0.25 = 0.75.
  Step(0.75f);
  EXPECT_FLOAT_EQ(v, 0.75f);  // on the way back
  Step(1.0f);
  EXPECT_FLOAT_EQ(v, 0.0f);  // two yoyo loops end at the start
  EXPECT_EQ(eng::Tween::TotalActive(), 0);

  float w = 0.0f;
  auto forever = eng::Tween::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f)
                     .SetEase(eng::Ease::Linear)
                     .SetLoops(-1, eng::LoopType::Restart);
  // 9 × 0.25 = 2.25 s, a quarter into the third loop; -1 loops never complete.
  Step(0.25f, 9);
  EXPECT_FLOAT_EQ(w, 0.25f);
  EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, UpdateTypeAndUnscaledClock) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  eng::Tween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f).SetEase(eng::Ease::Linear);
  eng::Tween::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f)
      .SetEase(eng::Ease::Linear)
      .SetUpdate(eng::UpdateType::Late, true);
  eng::Tween::To([&] { return c; }, [&](float x) { c = x; }, 1.0f, 1.0f)
      .SetEase(eng::Ease::Linear)
      .SetUpdate(eng::UpdateType::Fixed);
  // Time scale 0: scaled time stands still.
  eng::Tween::Update(eng::UpdateType::Normal, 0.0f, 0.5f);
  // Only b takes the unscaled 0.5 s. The scaled a gets 0, and c waits for a Fixed pass.
  eng::Tween::Update(eng::UpdateType::Late, 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.0f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.0f);
  eng::Tween::Update(eng::UpdateType::Fixed, 0.25f, 0.25f);
  EXPECT_FLOAT_EQ(c, 0.25f);
}

TEST_F(TweenTest, KillByTargetAndDestroyedTarget) {
  auto thing = std::make_unique<Thing>();
  float v = 0.0f;
  int completes = 0;
  // Reads the target anew on each call, so every tween made here belongs to the current thing.
  auto make = [&] {
    return eng::Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetTarget(thing.get())
        .OnComplete([&] { ++completes; });
  };
  make();
  make();
  EXPECT_EQ(eng::Tween::KillTarget(thing.get(), false), 2);
  EXPECT_EQ(completes, 0);
  auto t = make();
  // With true the tweens are completed, not dropped: the value jumps to its end and OnComplete
  // runs.
  EXPECT_EQ(eng::Tween::KillTarget(thing.get(), true), 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(v, 1.0f);

  v = 0.0f;
  auto orphan = make();
  thing.reset();
  // The update notices the dead target before writing, so the value stays and OnComplete does not
  // run.
  Step(0.5f);
  EXPECT_FALSE(orphan.IsActive());
  EXPECT_FLOAT_EQ(v, 0.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacks) {
  std::vector<int> order;
  float a = 0.0f, b = 0.0f;
  auto seq = eng::Sequence::Create();
  // Callback 0 sits at 0 s; a and the joined b both start there and last 1 s and 2 s. The interval
  // follows the longer one, which puts callback 1 at 2.5 s.
  seq.AppendCallback([&] { order.push_back(0); })
      .Append(eng::Tween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f).SetEase(eng::Ease::Linear))
      .Join(eng::Tween::To([&] { return b; }, [&](float x) { b = x; }, 2.0f, 2.0f).SetEase(eng::Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { order.push_back(1); });
  seq.OnComplete([&] { order.push_back(2); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(order, std::vector<int>{0});
  Step(1.0f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.5f);
  // Reaches exactly 2.5 s: the callback placed at the end still runs, and before OnComplete.
  Step(1.0f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(eng::Tween::TotalActive(), 0);
}

TEST_F(TweenTest, WaitForCompletionAndZeroDuration) {
  float v = 0.0f;
  auto t = eng::Tween::To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.0f);
  auto wait = t.WaitForCompletion();
  EXPECT_TRUE(wait.keepWaiting());
  // Even a tween of no duration needs an update to apply its value, but a step of zero time is
  // enough.
  Step(0.0f);
  EXPECT_FLOAT_EQ(v, 3.0f);
  EXPECT_FALSE(wait.keepWaiting());
}

}  // namespace
