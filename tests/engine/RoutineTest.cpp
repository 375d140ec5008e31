/*
 * Pins down the frame and phase in which a coroutine resumes after each kind of wait, and what
 * becomes of it when it is stopped, throws or may not start. Small coroutines await one thing and
 * then stamp a Mark; the tests start them on a Host, step whole frames and compare the stamp.
 * StartCoroutine runs a routine up to its first suspension, so a wait that is already satisfied
 * can finish inside that call. Routines hold raw pointers to the test's locals, which must live
 * for as long as the routine may still resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/test/EngineTest.h"

namespace {

using eng::FramePhase;
using eng::Routine;

class Host : public eng::Behaviour {
  ENG_COMPONENT(Host)
};

// Records when a routine got past its wait. A frame of -1 means it never did; the phase alone
// cannot tell, since Idle is also the phase of a routine that resumes between frames.
struct Mark {
  int frame = -1;
  FramePhase phase = FramePhase::Idle;
  bool done = false;
  void Hit() {
    frame = eng::Time::frameCount();
    phase = eng::Engine::current()->phase();
    done = true;
  }
};

// Reads through a pointer, so a test can change the condition while the routine is already waiting
// on it.
struct Flag {
  bool* value;
  bool operator()() const { return *value; }
};

// An awaitable that is polled through keepWaiting. With left = 3 the polls at the start and in the
// next two frames return true and the fourth returns false, so a wait begun after frame 2 ends in
// frame 5.
struct CountDown {
  int left;
  bool keepWaiting() { return left-- > 0; }
};

Routine CoNext(Mark* m) {
  co_await eng::NextFrame();
  m->Hit();
}
Routine CoFrames(Mark* m, int n) {
  co_await eng::WaitFrames(n);
  m->Hit();
}
Routine CoSeconds(Mark* m, float s) {
  co_await eng::WaitForSeconds(s);
  m->Hit();
}
Routine CoRealtime(Mark* m, float s) {
  co_await eng::WaitForSecondsRealtime(s);
  m->Hit();
}
Routine CoEndOfFrame(Mark* m) {
  co_await eng::WaitForEndOfFrame();
  m->Hit();
}
Routine CoFixed(Mark* m) {
  co_await eng::WaitForFixedUpdate();
  m->Hit();
}
Routine CoUntil(Mark* m, bool* flag) {
  co_await eng::WaitUntil(Flag{flag});
  m->Hit();
}
Routine CoWhile(Mark* m, bool* flag) {
  co_await eng::WaitWhile(Flag{flag});
  m->Hit();
}
Routine CoKeepWaiting(Mark* m, int polls) {
  co_await CountDown{polls};
  m->Hit();
}
// The operation is taken by value: the coroutine frame then shares ownership of it for the whole
// wait, where a reference could dangle.
Routine CoAsync(Mark* m, std::shared_ptr<eng::AsyncOperation> op) {
  co_await op;
  m->Hit();
}
Routine CoChild(int frames) {
  co_await eng::WaitFrames(frames);
}
// Awaiting another Routine runs it as a child, and the parent goes on in the frame in which the
// child ends, at no extra cost.
Routine CoParent(Mark* m, int frames) {
  co_await CoChild(frames);
  m->Hit();
}
Routine CoHandle(Mark* m, eng::Coroutine other) {
  co_await other;
  m->Hit();
}

class RoutineTest : public eng::test::EngineTest {
 protected:
  // The base must set up the engine before an object can be created in it.
  void SetUp() override {
    EngineTest::SetUp();
    host = eng::GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

// Each wait, started between frames 2 and 3 (or as noted), resumes in the expected frame and phase.
TEST_F(RoutineTest, EachWaitResumesInItsFrameAndPhase) {
  struct Case {
    const char* name;
    std::function<Routine(Mark*)> make;
    int frame;  // 2 = at once, before any further frame
    FramePhase phase;
  };
  bool yes = true;
  bool no = false;
  // At 0.125 s a frame, 0.25 s takes two frames, from frame 2 to 4. Waits of zero frames or
  // seconds still cost one frame, whereas conditions that already hold do not suspend at all and
  // so stay in frame 2, phase Idle.
  std::vector<Case> cases = {
      {"NextFrame", [](Mark* m) { return CoNext(m); }, 3, FramePhase::Routines},
      {"WaitFrames(3)", [](Mark* m) { return CoFrames(m, 3); }, 5, FramePhase::Routines},
      {"WaitFrames(0)", [](Mark* m) { return CoFrames(m, 0); }, 3, FramePhase::Routines},
      {"WaitForSeconds(0)", [](Mark* m) { return CoSeconds(m, 0.f); }, 3, FramePhase::Routines},
      {"WaitForSeconds(0.25)", [](Mark* m) { return CoSeconds(m, 0.25f); }, 4, FramePhase::Routines},
      {"WaitForSecondsRealtime(0.25)", [](Mark* m) { return CoRealtime(m, 0.25f); }, 4, FramePhase::Routines},
      {"WaitForEndOfFrame", [](Mark* m) { return CoEndOfFrame(m); }, 3, FramePhase::EndOfFrame},
      {"WaitForFixedUpdate", [](Mark* m) { return CoFixed(m); }, 3, FramePhase::FixedSteps},
      {"WaitUntil(true)", [&yes](Mark* m) { return CoUntil(m, &yes); }, 2, FramePhase::Idle},
      {"WaitWhile(false)", [&no](Mark* m) { return CoWhile(m, &no); }, 2, FramePhase::Idle},
      {"keepWaiting, 0 polls", [](Mark* m) { return CoKeepWaiting(m, 0); }, 2, FramePhase::Idle},
      {"keepWaiting, 3 polls", [](Mark* m) { return CoKeepWaiting(m, 3); }, 5, FramePhase::Routines},
      {"child of 2 frames", [](Mark* m) { return CoParent(m, 2); }, 4, FramePhase::Routines},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh engine and host, so that its frame count starts over and Step(2)
    // lands on frame 2.
    TearDown();
    SetUp();
    SetFrameDelta(0.125);
    Step(2);
    Mark m;
    host->StartCoroutine(c.make(&m));
    // Six frames reach past the latest expected one, and the bound lets a wait that never resumes
    // fail the checks, not hang the test.
    for (int i = 0; i < 6 && !m.done; ++i) Step(1);
    EXPECT_EQ(m.frame, c.frame);
    EXPECT_EQ(m.phase, c.phase);
  }
}

TEST_F(RoutineTest, ScaledSecondsFollowTheTimeScale) {
  SetFrameDelta(0.125);
  eng::Time::timeScale(0.5f);
  Mark m;
  host->StartCoroutine(CoSeconds(&m, 0.5f));
  Step(7);  // 7 × 0.125 × 0.5 = 0.4375 s
  EXPECT_FALSE(m.done);
  // The eighth frame brings the scaled time to exactly 0.5 s.
  Step(1);
  EXPECT_EQ(m.frame, 8);
  Mark real;
  // Real time ignores the scale: 0.5 / 0.125 = 4 frames, from frame 8 to 12.
  host->StartCoroutine(CoRealtime(&real, 0.5f));
  Step(4);
  EXPECT_EQ(real.frame, 12);
}

TEST_F(RoutineTest, PollsAndAsyncOperationsResumeInTheFrameTheyAreSatisfied) {
  bool flag = false;
  Mark until;
  host->StartCoroutine(CoUntil(&until, &flag));
  auto op = std::make_shared<eng::AsyncOperation>();
  Mark async;
  host->StartCoroutine(CoAsync(&async, op));
  Step(2);
  flag = true;
  // Completes the operation from inside the next frame, which is the frame its waiter has to
  // resume in.
  engine().SchedulePendingLoad([op] { op->Complete(); });
  Step(1);
  EXPECT_EQ(until.frame, 3);
  EXPECT_EQ(async.frame, 3);

  Mark already;  // a completed operation still costs one frame
  host->StartCoroutine(CoAsync(&already, op));
  EXPECT_FALSE(already.done);
  Step(1);
  EXPECT_EQ(already.frame, 4);
}

TEST_F(RoutineTest, EndOfFrameStartedInsideAFrameResumesInThatFrame) {
  struct Starter : eng::Behaviour {
    // Kept in the component, so it is still there when the routine writes to it after Update has
    // returned.
    Mark mark;
    void Update() override {
      if (eng::Time::frameCount() == 2) StartCoroutine(CoEndOfFrame(&mark));
    }
  };
  auto* s = eng::GameObject::Create("s")->AddComponent<Starter>();
  Step(2);
  EXPECT_EQ(s->mark.frame, 2);
  EXPECT_EQ(s->mark.phase, FramePhase::EndOfFrame);
}

TEST_F(RoutineTest, HandleWaitResumesTheMomentTheOtherEnds) {
  Mark first;
  eng::Coroutine h = host->StartCoroutine(CoFrames(&first, 2));
  Mark waiter;
  host->StartCoroutine(CoHandle(&waiter, h));
  Step(2);
  EXPECT_EQ(first.frame, 2);
  EXPECT_EQ(waiter.frame, 2);
  EXPECT_TRUE(h.done());

  Mark late;  // an ended routine is waited for without suspending
  host->StartCoroutine(CoHandle(&late, h));
  EXPECT_EQ(late.frame, 2);

  Mark stoppedTarget;
  eng::Coroutine h2 = host->StartCoroutine(CoFrames(&stoppedTarget, 5));
  Mark orphan;
  host->StartCoroutine(CoHandle(&orphan, h2));
  host->StopCoroutine(h2);
  // One frame more than the stopped routine would have needed.
  Step(6);
  EXPECT_FALSE(orphan.done);  // stopping the awaited routine does not resume the waiter
}

TEST_F(RoutineTest, WaitingRoutinesResumeInTheOrderTheyBeganWaiting) {
  std::vector<int> order;
  struct Rec {
    static Routine Co(std::vector<int>* out, int id, int frames) {
      co_await eng::WaitFrames(frames);
      out->push_back(id);
      co_await eng::NextFrame();
      out->push_back(id + 10);
    }
  };
  host->StartCoroutine(Rec::Co(&order, 1, 1));
  host->StartCoroutine(Rec::Co(&order, 2, 2));
  host->StartCoroutine(Rec::Co(&order, 3, 1));
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  // Routine 2 has waited since the start, while 1 and 3 began their second wait only in frame 1,
  // so 2 comes first.
  Step(1);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 11, 13}));
}

// Counts its own destruction, which shows that a coroutine frame was torn down even if its body
// never reached the end.
struct Guard {
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

Routine CoGuardedChild(int* destroyed) {
  Guard g{destroyed};
  co_await eng::WaitFrames(100);
}
Routine CoGuardedParent(int* destroyed) {
  Guard g{destroyed};
  co_await CoGuardedChild(destroyed);
}
Routine CoStopSelf(Host* h, int* destroyed, bool* after) {
  Guard g{destroyed};
  // Destroying the frame right here would take away the locals of the code that is still running.
  h->StopAllCoroutines();  // deferred until this routine suspends
  co_await eng::NextFrame();
  *after = true;
}

TEST_F(RoutineTest, StoppingDestroysTheLocalsOfEveryFrameInTheChain) {
  int destroyed = 0;
  eng::Coroutine h = host->StartCoroutine(CoGuardedParent(&destroyed));
  Step(3);
  EXPECT_EQ(destroyed, 0);
  host->StopCoroutine(h);
  // One Guard in the parent and one in the child it awaits.
  EXPECT_EQ(destroyed, 2);
  EXPECT_TRUE(h.done());

  host->StartCoroutine(CoGuardedParent(&destroyed));
  host->gameObject()->SetActive(false);  // deactivation stops the behaviour's routines
  EXPECT_EQ(destroyed, 4);

  host->gameObject()->SetActive(true);
  host->StartCoroutine(CoGuardedParent(&destroyed));
  host->enabled(false);  // disabling does not
  Step(1);
  // The disabled host's routine is still alive; it goes only when the object itself is destroyed,
  // in the step after Destroy.
  EXPECT_EQ(destroyed, 4);
  eng::Destroy(host->gameObject());
  Step(1);
  EXPECT_EQ(destroyed, 6);
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtTheNextWait) {
  int destroyed = 0;
  bool after = false;
  eng::Coroutine h = host->StartCoroutine(CoStopSelf(host, &destroyed, &after));
  // The first co_await is where the stop takes hold, so the routine is over before StartCoroutine
  // returns.
  EXPECT_TRUE(h.done());
  EXPECT_EQ(destroyed, 1);
  Step(2);
  EXPECT_FALSE(after);
}

Routine CoThrowChild() {
  // Suspending first makes the exception leave a resumed child, not the initial call, on its way
  // to the parent's co_await.
  co_await eng::NextFrame();
  throw std::runtime_error("child failed");
}
Routine CoCatchChild(std::string* caught) {
  try {
    co_await CoThrowChild();
  } catch (const std::exception& e) {
    *caught = e.what();
  }
}
Routine CoThrowTop() {
  co_await eng::NextFrame();
  throw std::runtime_error("top failed");
}

TEST_F(RoutineTest, ExceptionsReachTheParentAndAreLoggedAtTopLevel) {
  std::string caught;
  host->StartCoroutine(CoCatchChild(&caught));
  eng::Coroutine top = host->StartCoroutine(CoThrowTop());
  Step(1);
  EXPECT_EQ(caught, "child failed");
  EXPECT_TRUE(top.done());
  // Only the uncaught exception is logged; the one the parent caught is not.
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log().Contains("top failed"));
  EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveBehaviourIsRefused) {
  host->gameObject()->SetActive(false);
  Mark m;
  eng::Coroutine h = host->StartCoroutine(CoNext(&m));
  // A refused start gives an empty handle that counts as done, so nobody waits on it forever.
  EXPECT_FALSE(h);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
  host->gameObject()->SetActive(true);
  // Reactivating the object does not start the refused routine after all.
  Step(2);
  EXPECT_FALSE(m.done);
}

}  // namespace
