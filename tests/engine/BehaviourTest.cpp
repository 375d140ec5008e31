/*
 * Checks when component hooks run, how destruction is put off, how lookups choose and how fixed
 * steps are counted, by running frames on a test engine. A recording component appends its id and
 * the hook's name to one list owned by the fixture, which it reaches through a file-level pointer.
 * The tests build objects, step frames, then take the list and compare it whole. Taking also
 * empties the list, so a comparison covers just what happened since the last take.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Destroy.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/test/EngineTest.h"

namespace {

// Set from SetUp to the end of TearDown and null otherwise, so Recorder hooks may run only while a
// fixture is up.
std::vector<std::string>* g_events = nullptr;

class Recorder : public eng::Behaviour {
  ENG_COMPONENT(Recorder)

 public:
  std::string id;
  bool throwInUpdate = false;

 protected:
  // The id is read when the hook runs: with id "a" the entry is "a.Start", with none set it would
  // be ".Start".
  void Log(const char* hook) { g_events->push_back(id + "." + hook); }
  void OnCreated() override { Log("OnCreated"); }
  void OnEnable() override { Log("OnEnable"); }
  void OnDisable() override { Log("OnDisable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    // Logged before the throw, so a failing Update still leaves its entry.
    Log("Update");
    if (throwInUpdate) throw std::runtime_error("update failed");
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnRemoved() override { Log("OnRemoved"); }
};

class BehaviourTest : public eng::test::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    g_events = &events;
  }
  void TearDown() override {
    // The base teardown goes first, so a hook that runs during it still has a list to write to.
    EngineTest::TearDown();
    g_events = nullptr;
  }
  Recorder* Add(eng::GameObject* go, std::string id) {
    // The id must be known before the hooks run, so the object is built inactive.
    bool was = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->id = std::move(id);
    // Puts the earlier state back instead of always activating: on an active object OnCreated and
    // OnEnable run inside this call, while one built inactive stays silent. Recorders already on
    // an active object log an OnDisable and an OnEnable from the toggle.
    go->SetActive(was);
    return r;
  }
  // Hands over the entries and leaves the same vector empty, so g_events stays valid.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(BehaviourTest, HooksRunInOrderParentFirstAndStartBeforeTheFirstUpdate) {
  auto* root = eng::GameObject::Create("root");
  root->SetActive(false);
  auto* child = eng::GameObject::Create("child", root->transform());
  Add(root, "a");
  Add(root, "b");
  Add(child, "c");
  EXPECT_TRUE(Take().empty());  // built inactive: nothing yet
  root->SetActive(true);
  EXPECT_EQ(Take(), (Events{"a.OnCreated", "a.OnEnable", "b.OnCreated", "b.OnEnable", "c.OnCreated", "c.OnEnable"}));
  Step(1);
  // Phases run across the whole tree: all Starts, then all Updates, then all LateUpdates, not one
  // component at a time.
  EXPECT_EQ(Take(), (Events{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                            "b.LateUpdate", "c.LateUpdate"}));
  root->SetActive(false);
  EXPECT_EQ(Take(), (Events{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
  root->SetActive(true);
  Step(1);  // no second OnCreated or Start
  EXPECT_EQ(Take(), (Events{"a.OnEnable", "b.OnEnable", "c.OnEnable", "a.Update", "b.Update", "c.Update",
                            "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(BehaviourTest, EnabledFlagAndDisabledBehaviours) {
  auto* go = eng::GameObject::Create("go");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->id = "r";
  r->enabled(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Events{"r.OnCreated"}));  // created even while disabled
  Step(1);
  EXPECT_TRUE(Take().empty());
  r->enabled(true);
  Step(1);
  EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
  r->enabled(false);
  EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
  EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(BehaviourTest, BehavioursAddedDuringUpdateStartNextFrame) {
  struct Spawner : eng::Behaviour {
    BehaviourTest* test;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      test->Add(eng::GameObject::Create("late"), "late");
    }
  };
  auto* s = eng::GameObject::Create("spawner")->AddComponent<Spawner>();
  // Must be set before the first step, as Update uses it without a check.
  s->test = this;
  Step(1);
  // OnCreated and OnEnable run inside Add, in the middle of the frame, but the newcomer gets no
  // Update or LateUpdate in it.
  EXPECT_EQ(Take(), (Events{"late.OnCreated", "late.OnEnable"}));
  Step(1);
  EXPECT_EQ(Take(), (Events{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(BehaviourTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsExpireThen) {
  auto* root = eng::GameObject::Create("root");
  auto* child = eng::GameObject::Create("child", root->transform());
  Recorder* a = Add(root, "a");
  Add(child, "c");
  Step(1);
  Take();
  eng::Ref<Recorder> ref(a);
  eng::Ref<eng::GameObject> childRef(child);
  // Only marks the tree. Lookups skip it at once, but its components still get Update and
  // LateUpdate in the coming frame, and the references hold until that frame ends.
  eng::Destroy(root);
  eng::Destroy(root);  // twice is harmless
  EXPECT_TRUE(ref);
  EXPECT_EQ(eng::FindFirstObjectOfType<Recorder>(), nullptr);  // marked objects are not found
  Step(1);
  EXPECT_EQ(Take(), (Events{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable", "a.OnRemoved",
                            "c.OnDisable", "c.OnRemoved"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(engine().scenes().active()->roots.size(), 0u);
}

TEST_F(BehaviourTest, OnRemovedRunsOnlyForCreatedComponents) {
  auto* go = eng::GameObject::Create("never");
  // Never active, so OnCreated never ran and removal has no OnRemoved to match it.
  go->SetActive(false);
  go->AddComponent<Recorder>()->id = "n";
  eng::Destroy(go);
  Step(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(BehaviourTest, DestroyingOneComponentKeepsTheObject) {
  auto* go = eng::GameObject::Create("go");
  Recorder* a = Add(go, "a");
  Add(go, "b");
  Step(1);
  Take();
  eng::Destroy(a);
  eng::Destroy(go->transform());  // refused
  Step(1);
  EXPECT_EQ(Take(), (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnRemoved"}));
  // What is left is the transform and b.
  EXPECT_EQ(go->componentCount(), 2u);
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
}

TEST_F(BehaviourTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  auto* go = eng::GameObject::Create("go");
  Add(go, "a")->throwInUpdate = true;
  Add(go, "b");
  // Drops the setup entries, among them the OnDisable and OnEnable that adding b caused on a.
  Take();
  Step(1);
  // The exception ends only a's Update: b still updates, and a still gets its LateUpdate in the
  // same frame.
  EXPECT_EQ(Take(), (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  EXPECT_TRUE(log().Contains("update failed"));
}

TEST_F(BehaviourTest, LookupsFollowCreationOrderAndActivity) {
  auto* first = eng::GameObject::Create("first");
  first->tag("Player");
  Recorder* r1 = Add(first, "1");
  auto* second = eng::GameObject::Create("second");
  second->tag("Player");
  Recorder* r2 = Add(second, "2");
  EXPECT_EQ(eng::FindFirstObjectOfType<Recorder>(), r1);
  EXPECT_EQ(eng::GameObject::FindWithTag("Player"), first);
  first->SetActive(false);
  EXPECT_EQ(eng::FindFirstObjectOfType<Recorder>(), r2);
  // Passing true takes in inactive objects, so the earliest created one wins again.
  EXPECT_EQ(eng::FindFirstObjectOfType<Recorder>(true), r1);
  EXPECT_EQ(eng::GameObject::FindWithTag("Player"), second);
  EXPECT_EQ(eng::FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(eng::GameObject::FindWithTag("Nobody"), nullptr);
}

TEST_F(BehaviourTest, FixedUpdateRunsPerFixedStepAndNotWhilePaused) {
  struct Fixed : eng::Behaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* f = eng::GameObject::Create("f")->AddComponent<Fixed>();
  SetFrameDelta(0.0625);
  // A frame of 0.0625 s holds exactly two steps of 0.03125 s. Both are powers of two, so no
  // rounding can lose a step.
  eng::Time::fixedDeltaTime(0.03125f);
  Step(1);  // its first fixed steps come before its Start
  EXPECT_EQ(f->steps, 0);
  Step(1);
  EXPECT_EQ(f->steps, 2);
  // At scale zero no game time passes, so three more frames add no steps.
  eng::Time::timeScale(0.f);
  Step(3);
  EXPECT_EQ(f->steps, 2);
}

}  // namespace
