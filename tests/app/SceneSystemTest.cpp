/*
 * Drives scene changes through SceneSystem with tiny scene documents whose controllers write
 * ready, start and end into a shared journal. Tests request a change, step frames until the system
 * is idle or a journal entry appears, and then compare the journal, the input lock flags and the
 * fade status. File load counts from the asset store tell a reused scene from one that was loaded.
 * The documents are overlaid before the system is made, and the journal is cleared for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/BlankScene.h"
#include "app/SceneSystem.h"
#include "app/ScreenFadeSystem.h"
#include "app/UICtrl.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "ui/UiTestFixture.h"

namespace {

using Cause = SceneCtrl::SceneStartCause;
using Lock = Utility::EventSystemSetEnableLayer;

// Each test controller records its starts.
std::vector<std::string>& Journal() {
  // Controllers are created by scene loading, out of a test's hands, so they report to one shared
  // list that outlives them.
  static std::vector<std::string> journal;
  return journal;
}

// Records the calls SceneSystem makes on a controller. The ready entry is written once for a
// controller, while start is written on each entry with its cause, which is how a cached scene is
// told from a fresh one.
template <SceneName N>
class TestCtrl : public SceneCtrl {
 public:
  SceneName sceneName() const override { return N; }
  void OnSystemReady() override { Journal().push_back(std::string("ready ") + SceneNameText(N)); }
  void OnStartScene(Cause cause) override {
    Journal().push_back(std::string("start ") + SceneNameText(N) + (cause == Cause::FirstStart ? " first" : " again"));
    if (denyFade) denyAutoStartSceneFadeIN(true);
  }
  void OnEndScene() override { Journal().push_back(std::string("end ") + SceneNameText(N)); }
  void OnAfterSceneStartTick() override { ++ticks; }
  // Static because a test sets it before the controller exists, and separate for each scene, since
  // every instantiation has its own copy.
  static inline bool denyFade = false;
  int ticks = 0;
};

// A scene document names its component by text, so each instantiation of the template gets a plain
// class name of its own.
class GardenCtrl : public TestCtrl<SceneName::Garden> {
  ENG_COMPONENT(GardenCtrl)
};
class WorldCtrl : public TestCtrl<SceneName::World> {
  ENG_COMPONENT(WorldCtrl)
};
class BattleCtrl : public TestCtrl<SceneName::Battle> {
  ENG_COMPONENT(BattleCtrl)
};

class SceneSystemTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Journal().clear();
    // The flag is static and would carry over from a test that set it.
    TestCtrl<SceneName::World>::denyFade = false;
    auto& store = eng::AssetStore::instance();
    store.Overlay("Scenes/Garden", Scene("GardenCtrl"));
    store.Overlay("Scenes/World", Scene("WorldCtrl"));
    store.Overlay("Scenes/Battle", Scene("BattleCtrl"));
    MakeSystem();
    system = SceneSystem::instance();
  }
  // Builds a document with a single root object that carries the controller and shares its name.
  static std::string Scene(const std::string& ctrl) {
    return R"({"$type": "Scene", "roots": [{"name": ")" + ctrl + R"(", "components": [{"type": ")" + ctrl + R"("}]}]})";
  }
  // The change routine has ended (the fade lock may stay on in scenes that do not fade in).
  bool Idle() {
    // A set bit means that layer allows input. Testing the SceneSystem bit alone lets a scene
    // count as settled while the fade layer still holds input off.
    return !system->nowChangingScene() && system->changeSceneParam().nextScene == SceneName::None &&
           (*Utility::eventSystemEnableFlags & Lock::SceneSystem) == Lock::SceneSystem;
  }
  // The target should differ from the current scene: a plain change to the current one is ignored,
  // and the wait would end at once. The last step gives the started scene a frame to tick.
  void ChangeAndSettle(SceneName scene) {
    system->ChangeScene(scene);
    ASSERT_TRUE(StepUntil([this] { return Idle(); }));
    Step();
  }
  int Loads(const char* path) { return eng::AssetStore::instance().fileLoads(path); }
  SceneSystem* system = nullptr;
};

TEST_F(SceneSystemTest, CachedSceneIsReusedAndStartsAgainWithoutLoading) {
  ChangeAndSettle(SceneName::Garden);
  EXPECT_TRUE(system->commonUILoaded());
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::Garden);
  ChangeAndSettle(SceneName::World);
  ChangeAndSettle(SceneName::Garden);
  // Garden is entered twice but read once; the journal agrees, with a second start and no second
  // ready.
  EXPECT_EQ(Loads("Scenes/Garden"), 1);
  EXPECT_EQ(Loads("Scenes/Dummy"), 0);  // World is cached too: nothing to drop
  EXPECT_EQ(Loads("Scenes/CommonUI"), 1);
  const std::vector<std::string> expected = {"ready Garden",      "start Garden first", "end Garden",
                                             "ready World",       "start World first",  "end World",
                                             "start Garden again"};
  EXPECT_EQ(Journal(), expected);
  auto* garden = SceneSystem::GetCurrent<GardenCtrl>();
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->sceneState(), SceneCtrl::SceneState::Started);
  EXPECT_EQ(system->cachedSceneCtrl(SceneName::World)->sceneState(), SceneCtrl::SceneState::Ended);
  // The scene that was left stays cached with its controller, but its object is inactive.
  EXPECT_FALSE(system->cachedSceneCtrl(SceneName::World)->gameObject()->activeSelf());
  EXPECT_GT(garden->ticks, 0);
  EXPECT_EQ(ScreenFadeSystem::status(), ScreenFadeSystem::Status::FadeIN_Completely);
}

TEST_F(SceneSystemTest, LeavingAnUncachedSceneForALoadedOneLoadsDummy) {
  ChangeAndSettle(SceneName::Garden);
  ChangeAndSettle(SceneName::Battle);
  ChangeAndSettle(SceneName::Garden);
  // Garden is cached, so returning to it loads nothing that would replace Battle; the Dummy scene
  // is loaded for that, and Battle is gone afterwards.
  EXPECT_EQ(Loads("Scenes/Dummy"), 1);
  EXPECT_FALSE(SceneSystem::HadSceneLoaded("Battle"));
  EXPECT_TRUE(system->HadSceneLoaded(SceneName::Garden));
}

TEST_F(SceneSystemTest, AcrossBlankReentersTheCurrentSceneWhilePlainChangeIgnoresIt) {
  ChangeAndSettle(SceneName::Garden);
  system->ChangeScene(SceneName::Garden);
  // The plain request is dropped within the call, so no change is even begun.
  EXPECT_FALSE(system->nowChangingScene());
  system->ChangeSceneAcrossBlank(SceneName::Garden);
  // Blank is a real stop on the way: it becomes current and settles before it carries out the
  // stored change. Both conditions are needed to catch that moment.
  ASSERT_TRUE(StepUntil([this] { return SceneSystem::GetCurrentSceneName() == SceneName::Blank && Idle(); }));
  // Blank does not fade in: the screen stays out until the change it carries out.
  EXPECT_EQ(ScreenFadeSystem::status(), ScreenFadeSystem::Status::FadeOUT_Completely);
  ASSERT_TRUE(StepUntil([this] { return SceneSystem::GetCurrentSceneName() == SceneName::Garden && Idle(); }));
  EXPECT_EQ(Journal().back(), "start Garden again");
  // The stored request is used up, so Blank would not repeat it.
  EXPECT_EQ(BlankScene::_changeSceneParam->nextScene, SceneName::None);
  EXPECT_TRUE(log().Contains("BlankScene: ChangeScene: Garden"));
}

TEST_F(SceneSystemTest, ChangeToBattleFadesMusicOutAndWaitsTheBattleDelay) {
  ChangeAndSettle(SceneName::Garden);
  AudioManager* audio = AudioManager::instance();
  ASSERT_TRUE(audio->IsPlaying(MasterEnum::BGM::Garden));
  const VarietyParam& tuning = VarietyParam::instance();
  system->ChangeScene(SceneName::Battle);
  ASSERT_TRUE(StepUntil([&] { return Journal().back() == "end Garden"; }));
  // Garden's end is taken as the start of the delay, and the wait is measured in game time up to
  // Battle's start.
  const float musicOff = eng::Time::time();
  ASSERT_TRUE(StepUntil([&] { return Journal().back() == "start Battle first"; }));
  const float waited = eng::Time::time() - musicOff;
  EXPECT_GE(waited, tuning.DelayTimeAtChangeToBattleScene);
  // The 0.2 s leaves room for loading and frame steps on top of the tuned delay.
  EXPECT_LT(waited, tuning.DelayTimeAtChangeToBattleScene + 0.2f);
  EXPECT_FALSE(audio->IsPlaying(MasterEnum::BGM::Garden));
  // Garden remembers where its music was.
  EXPECT_GT(audio->bgmPlayingPosition(MasterEnum::BGM::Garden), 0.f);
}

TEST_F(SceneSystemTest, SceneThatFadesInItselfKeepsInputOffUntilItDoes) {
  TestCtrl<SceneName::World>::denyFade = true;
  ChangeAndSettle(SceneName::Garden);
  system->ChangeScene(SceneName::World);
  // Idle is reached although input is off, because it looks at the scene layer's bit and not at
  // the fade layer's.
  ASSERT_TRUE(StepUntil([this] { return Idle(); }));
  Step();
  EXPECT_EQ(ScreenFadeSystem::status(), ScreenFadeSystem::Status::FadeOUT_Completely);
  // Exactly one layer is missing: the scene system has released its lock and the fade still holds
  // its own.
  EXPECT_EQ(*Utility::eventSystemEnableFlags, Lock::Everyone & ~Lock::ScreenFadeSystem);
  EXPECT_FALSE(InputEnabled());
  // Ticks run behind the covered screen; they do not wait for the fade-in.
  EXPECT_GT(SceneSystem::GetCurrent<WorldCtrl>()->ticks, 0);
  // A zero-length fade-in finishes within the call, so input is back without a frame.
  ScreenFadeSystem::IN(0.f);
  EXPECT_TRUE(InputEnabled());
}

TEST_F(SceneSystemTest, SceneWithoutUsableDocumentFailsWithOneErrorAndTheCurrentSceneRunsOn) {
  ChangeAndSettle(SceneName::Garden);
  // The document exists but its type is not a scene, so the change fails after Garden has already
  // been ended.
  eng::AssetStore::instance().Overlay("Scenes/Areana", R"({"$type": "GameObject", "name": "NotAScene"})");
  const int errors = log().Count(eng::LogLevel::Error);
  system->ChangeScene(SceneName::Areana);
  // The journal ended with a first start before the request, so waiting for a start again proves
  // that Garden was ended and then resumed.
  ASSERT_TRUE(StepUntil([this] { return Idle() && Journal().back() == "start Garden again"; }));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), errors + 1);
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::Garden);
  EXPECT_TRUE(InputEnabled());
}

TEST_F(SceneSystemTest, CurrentSceneNameIsTheOldOneUntilTheNewControllerIsFound) {
  ChangeAndSettle(SceneName::Garden);
  system->ChangeScene(SceneName::World);
  // Input is locked by the request itself, before any frame has run.
  EXPECT_FALSE(InputEnabled());
  ASSERT_TRUE(StepUntil([&] { return Journal().back() == "end Garden"; }));
  // Garden has ended, yet it remains the current name while the change is still running.
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::Garden);
  EXPECT_TRUE(system->nowChangingScene());
  ASSERT_TRUE(StepUntil([this] { return !system->nowChangingScene(); }));
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::World);
}

TEST_F(SceneSystemTest, NewRequestDuringAChangeStartsOverAndDestroyAllReloadsTheCommonUI) {
  ChangeAndSettle(SceneName::Garden);
  system->ChangeScene(SceneName::World);
  // Two frames put the change to World under way, so the next request has to replace a running
  // one.
  Step(2);
  system->ChangeScene(SceneName::Battle);
  ASSERT_TRUE(StepUntil([this] { return Idle(); }));
  EXPECT_EQ(SceneSystem::GetCurrentSceneName(), SceneName::Battle);
  system->DestroyAllLoadedScene();
  Step();
  // Checked after a frame: destroying also empties the controller cache, which is why the next
  // Garden is a first start.
  EXPECT_EQ(system->cachedSceneCtrl(SceneName::Garden), nullptr);
  EXPECT_FALSE(system->commonUILoaded());
  ChangeAndSettle(SceneName::Garden);
  EXPECT_EQ(Loads("Scenes/CommonUI"), 2);
  // The debug scene is not read again, unlike the common UI.
  EXPECT_EQ(Loads("Scenes/Debug"), 1);
  EXPECT_EQ(Journal().back(), "start Garden first");  // a fresh controller
}

}  // namespace
