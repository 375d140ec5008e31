/*
 * Checks how scenes are loaded, replaced, kept alive and unloaded. The fixture overlays small
 * scene documents whose SceneProbe components log "+name" on creation and "-name" on removal, and
 * the tests compare that log to see which hooks ran and in what order. Creation hooks run inside
 * LoadScene, but removal hooks wait for the destroy phase, so a test must step a frame before it
 * looks for "-" entries. The log is reached through g_log, which must be set before a scene with
 * probes loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/EngineTest.h"

namespace {

// Points at the running test's events. The probes are created from documents by type name, so the
// fixture cannot hand them the list itself.
std::vector<std::string>* g_log = nullptr;

class SceneProbe : public eng::Behaviour {
  ENG_COMPONENT(SceneProbe)

 protected:
  void OnCreated() override { g_log->push_back("+" + gameObject()->name()); }
  void OnRemoved() override { g_log->push_back("-" + gameObject()->name()); }
};

class SceneManagerTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log = &events;
    auto& store = eng::AssetStore::instance();
    store.Overlay("Scenes/A", R"({"$type": "Scene", "roots": [
        {"name": "A1", "components": [{"type": "SceneProbe"}]},
        {"name": "A2", "components": [{"type": "SceneProbe"}], "children": [{"name": "Kid"}]}]})");
    store.Overlay("Scenes/B",
                  R"({"$type": "Scene", "roots": [{"name": "B1", "components": [{"type": "SceneProbe"}]}]})");
    store.Overlay("Scenes/Broken", R"({"$type": "Scene", "roots": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  }
  void TearDown() override {
    // Objects that are still alive may run OnRemoved during the base teardown, so the pointer is
    // cleared only afterwards.
    EngineTest::TearDown();
    g_log = nullptr;
  }
  // Empties the log as it returns it, so each comparison covers only what happened since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  static std::vector<std::string> RootNames(eng::Scene s) {
    std::vector<std::string> out;
    for (eng::GameObject* r : s.GetRootGameObjects()) out.push_back(r->name());
    return out;
  }
  std::vector<std::string> events;
};

using List = std::vector<std::string>;

TEST_F(SceneManagerTest, SingleAndAdditiveLoads) {
  eng::Scene a = eng::SceneManager::LoadScene("A");
  ASSERT_TRUE(a.isLoaded());
  EXPECT_EQ(Take(), (List{"+A1", "+A2"}));  // hooks ran inside the call, roots in document order
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), a);
  EXPECT_EQ(RootNames(a), (List{"A1", "A2"}));

  eng::Scene b = eng::SceneManager::LoadScene("B", eng::LoadSceneMode::Additive);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 2);
  EXPECT_EQ(eng::SceneManager::GetSceneAt(1), b);
  EXPECT_EQ(eng::SceneManager::GetActiveScene(), a);
  EXPECT_EQ(eng::SceneManager::GetSceneByName("B"), b);
  EXPECT_EQ(eng::GameObject::Create("loose")->scene(), a);  // new roots go to the active scene

  // The default mode is single: it replaces both loaded scenes, and the old handles stay usable to
  // ask about them.
  eng::SceneManager::LoadScene("B");
  EXPECT_FALSE(a.isLoaded());
  EXPECT_FALSE(b.isLoaded());
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
  // Drops the "+B1" of the new load, leaving only the removals to compare.
  Take();
  Step(1);  // the unloaded objects go in the destroy phase, with their hooks
  // "loose" and "Kid" carry no probe and so leave no entry.
  EXPECT_EQ(Take(), (List{"-A1", "-A2", "-B1"}));
  EXPECT_EQ(a.rootCount(), 0);
}

TEST_F(SceneManagerTest, KeepAliveRootsSurviveSingleLoads) {
  eng::Scene a = eng::SceneManager::LoadScene("A");
  eng::GameObject* a2 = a.GetRootGameObjects()[1];
  eng::DontDestroyOnLoad(a2->transform()->Find("Kid")->gameObject());  // not a root: refused
  eng::DontDestroyOnLoad(a2);
  EXPECT_EQ(RootNames(a), (List{"A1"}));
  eng::SceneManager::LoadScene("B");
  Step(1);
  // The whole history: A2 has no "-" entry and no second "+", so it was moved, neither destroyed
  // nor created again.
  EXPECT_EQ(Take(), (List{"+A1", "+A2", "+B1", "-A1"}));
  EXPECT_TRUE(a2->activeInHierarchy());
  EXPECT_EQ(a2->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);  // the keep-alive scene is not enumerated
  EXPECT_EQ(Find("A2/Kid"), a2->transform()->Find("Kid")->gameObject());
  // The warning comes from the refused call on Kid.
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
}

eng::Routine CoLoad(int* resumedAt) {
  co_await eng::SceneManager::LoadSceneAsync("B", eng::LoadSceneMode::Additive);
  *resumedAt = eng::Time::frameCount();
}

class SceneLoader : public eng::Behaviour {
  ENG_COMPONENT(SceneLoader)
};

TEST_F(SceneManagerTest, AsyncLoadsAndUnloadsCompleteOneFrameLater) {
  eng::SceneManager::LoadScene("A");
  auto* host = eng::GameObject::Create("host")->AddComponent<SceneLoader>();
  eng::DontDestroyOnLoad(host->gameObject());
  int resumedAt = -1;
  host->StartCoroutine(CoLoad(&resumedAt));
  // The call only schedules the load; the scene does not exist before the next frame.
  EXPECT_FALSE(eng::SceneManager::GetSceneByName("B").IsValid());
  Step(1);
  EXPECT_EQ(resumedAt, 1);
  eng::Scene b = eng::SceneManager::GetSceneByName("B");
  ASSERT_TRUE(b.isLoaded());

  auto unload = eng::SceneManager::UnloadSceneAsync(b);
  ASSERT_NE(unload, nullptr);
  // Unloading is put off in the same way, so the scene is still usable until the step.
  EXPECT_TRUE(b.isLoaded());
  Step(1);
  EXPECT_TRUE(unload->isDone());
  EXPECT_FALSE(b.isLoaded());
  // With B gone, A is the only scene left, and that cannot be unloaded: the result is null, not an
  // operation.
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync(eng::SceneManager::GetActiveScene()), nullptr);  // the last one
}

TEST_F(SceneManagerTest, MissingOrRefusedScenesLeaveTheLoadedOnes) {
  eng::Scene a = eng::SceneManager::LoadScene("A");
  // Both are single loads, yet A stays: a load that fails gives an invalid scene and one error,
  // and replaces nothing.
  EXPECT_FALSE(eng::SceneManager::LoadScene("Broken").IsValid());
  EXPECT_FALSE(eng::SceneManager::LoadScene("Nowhere").IsValid());
  EXPECT_TRUE(a.isLoaded());
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 2);
  EXPECT_TRUE(log().Contains("Scenes/Broken, node \"X\": unknown component type \"Nope\""));

  // A scene can also come from code. The function gives up ownership of its detached roots, which
  // become the roots of the new scene.
  eng::SceneManager::RegisterSource("Dummy", [] {
    std::vector<std::unique_ptr<eng::GameObject>> roots;
    roots.push_back(eng::GameObject::CreateDetached("D"));
    return roots;
  });
  eng::Scene dummy = eng::SceneManager::LoadScene("Dummy");
  EXPECT_EQ(RootNames(dummy), (List{"D"}));
  EXPECT_FALSE(a.isLoaded());
}

}  // namespace
