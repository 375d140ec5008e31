/*
 * Checks which handlers a back key press reaches, in what order, and how the lock flags switch off
 * both the event system and the key. The fixture builds a system object with an event system,
 * ticker and SystemObject before it starts the observer. Handlers append their names to one shared
 * string, from which the tests read the order of calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SystemObject.h"
#include "engine/core/GameObject.h"
#include "engine/test/EngineTest.h"
#include "engine/test/TestInput.h"
#include "engine/ui/EventSystem.h"
#include "foundation/AppTicker.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/Utility.h"

namespace {

using Lock = Utility::EventSystemSetEnableLayer;
using Priority = BackKeyObserver::Priority;

// Returning false passes the key on to the next handler; true ends the round.
struct Handler {
  std::string* calls;
  std::string name;
  bool consume;
  bool OnKey() {
    *calls += name;
    return consume;
  }
};

class BackKeyObserverTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GameObject* sys = eng::GameObject::Create("_System");
    eng::GameObject::Create("EventSystem", sys->transform())->AddComponent<eng::EventSystem>();
    sys->AddComponent<AppTicker>();
    so = sys->AddComponent<SystemObject>();
    BackKeyObserver::StartObserve();
  }
  // The binding refers to h itself, so h must outlive its use by the observer. Binding the same
  // object again yields an equal handler, which duplicate detection and removal rely on.
  static BackKeyObserver::Handler H(Handler& h) { return BackKeyObserver::Handler::Bind<&Handler::OnKey>(&h); }
  SystemObject* so = nullptr;
  std::string calls;
};

TEST_F(BackKeyObserverTest, LockFlagsSwitchTheEventSystem) {
  ASSERT_TRUE(so->eventSystem());
  Utility::SetEventSystemEanble(false, Lock::ScreenFadeSystem);
  EXPECT_FALSE(so->eventSystem()->enabled());
  // Each layer owns one flag, and the event system runs only while all are set. Releasing one
  // layer therefore isn't enough while another still holds its lock.
  Utility::SetEventSystemEanble(false, Lock::UICtrl);
  Utility::SetEventSystemEanble(true, Lock::ScreenFadeSystem);
  EXPECT_FALSE(so->eventSystem()->enabled());  // UICtrl still holds it
  Utility::SetEventSystemEanble(true, Lock::UICtrl);
  Utility::SetEventSystemEanble(true, Lock::UICtrl);  // already set: nothing changes
  EXPECT_TRUE(so->eventSystem()->enabled());
  EXPECT_EQ(*Utility::eventSystemEnableFlags, Lock::Everyone);
}

TEST_F(BackKeyObserverTest, PrioritiesNewestFirstAndLocksIgnoreTheKey) {
  Handler dialog{&calls, "dialog", true}, scene{&calls, "scene", true}, pass{&calls, "pass", false};
  BackKeyObserver::AddHandler(H(scene), Priority::SceneUI);
  BackKeyObserver::AddHandler(H(dialog), Priority::CommonDialog);
  BackKeyObserver::AddHandler(H(pass), Priority::CommonDialog);  // newest of its list: asked first
  BackKeyObserver::AddHandler(H(pass), Priority::CommonDialog);  // listed once
  eng::test::PressBack();
  EXPECT_EQ(calls, "passdialog");

  calls.clear();
  Utility::SetEventSystemEanble(false, Lock::SceneSystem);
  eng::test::PressBack();
  EXPECT_EQ(calls, "");  // not queued either
  Utility::SetEventSystemEanble(true, Lock::SceneSystem);
  // The extra frames would let a press that had been held back arrive after the unlock.
  Step(2);
  EXPECT_EQ(calls, "");

  // In two lists: removal takes the one of the lower priority value.
  BackKeyObserver::AddHandler(H(pass), Priority::SceneUI);
  // The CommonDialog entry goes and the SceneUI one stays. Being newer than scene, pass is asked
  // first there and lets the key through, hence the single SceneUI log line with consume:False.
  BackKeyObserver::RemoveHandler(H(pass));
  BackKeyObserver::RemoveHandler(H(dialog));
  eng::test::PressBack();
  EXPECT_EQ(calls, "passscene");
  EXPECT_EQ(log().Count(" - handler: SceneUI, consume:False"), 1);
}

}  // namespace
