/*
 * Checks how the system object boots, when singletons become ready, how AppTicker runs its ticks,
 * and how the system is cloned from its template. SystemSetupTest records log lines with their
 * frame numbers and derives the order of the boot steps from them. The ticker tests set the shared
 * set-up flag themselves before creating a ticker, so they need no boot. The template tests feed
 * EnsureCreated with a template from memory or with the shipped assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DebugMenu.h"
#include "app/StripOnRelease.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/test/EngineTest.h"
#include "foundation/AppTicker.h"
#include "savedata/GameDataManager.h"
#include "services/RemoteSettings.h"
#include "services/Settings.h"

namespace {

class SystemSetupTest : public eng::test::EngineTest {
 protected:
  // The frame in which a log line containing `text` was written, or -1.
  int FrameOf(const std::string& text) const {
    // The first match wins, so a label that is logged again later does not move its frame.
    for (const auto& [frame, message] : lines_) {
      if (message.find(text) != std::string::npos) return frame;
    }
    return -1;
  }
  void SetUp() override {
    EngineTest::SetUp();
    dataDir_ = std::filesystem::temp_directory_path() / ("sg-setup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    eng::Application::SetPersistentDataPath(dataDir_.string());
    // The sink writes into a member of this fixture through `this`, so it must be removed before
    // the fixture goes away.
    sink_ =
        eng::Log::AddSink([this](const eng::LogEntry& e) { lines_.emplace_back(eng::Time::frameCount(), e.message); });
  }
  void TearDown() override {
    // Removed before the engine is torn down, so lines logged during the teardown no longer reach
    // `lines_`.
    eng::Log::RemoveSink(sink_);
    EngineTest::TearDown();
    std::filesystem::remove_all(dataDir_);
  }
  // Creates no GameDataManager, so a set-up started this way stays waiting until a test adds one.
  eng::GameObject* MakeSystem() {
    auto* go = eng::GameObject::Create("_System");
    go->AddComponent<SystemObject>();
    go->AddComponent<AppTicker>();
    return go;
  }
  std::filesystem::path dataDir_;
  std::vector<std::pair<int, std::string>> lines_;
  int sink_ = 0;
};

TEST_F(SystemSetupTest, SetupRunsItsStepsInOrderAndOthersBecomeReadyAFrameLater) {
  MakeSystem();
  Step();
  ASSERT_NE(FrameOf("Begin system setup:"), -1);
  EXPECT_FALSE(*SystemObject::systemSetupDone);
  // The set-up waits for the game-data manager.
  Step(3);
  EXPECT_FALSE(*SystemObject::systemSetupDone);
  // Taken before the manager exists; the audio step that follows the wait must come in a later
  // frame than this.
  const int before = eng::Time::frameCount();
  eng::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
  ASSERT_TRUE(StepUntil([] { return *SystemObject::systemSetupDone; }));

  const std::vector<std::string> labels = {"Begin system setup:",
                                           "AdUtility.CoSystemSetup:",
                                           "Wait GameDataManager.instance != null:",
                                           "AudioManager.instance.Setup:",
                                           "LocalizeTextHelper.Load:",
                                           "MasterData.MasterDataExtension.Preprocess:",
                                           "GameDataManager.instance.CoLoadGameData:",
                                           "AudioManager.instance.SetMuteBGM:",
                                           "AudioManager.instance.SetMuteSE:",
                                           "BackKeyObserver.StartObserve:",
                                           "============== Done system setup:"};
  // Several steps can share a frame, so frames alone cannot prove the order. The position in
  // `lines_` settles it within a frame.
  int last = -1;
  size_t lastIndex = 0;
  for (const auto& label : labels) {
    int frame = FrameOf(label);
    // This has to be fatal: the search below has no end check and relies on the label being
    // present.
    ASSERT_NE(frame, -1) << label;
    EXPECT_GE(frame, last) << label;
    size_t index = 0;
    while (lines_[index].second.find(label) == std::string::npos) ++index;
    EXPECT_GE(index, lastIndex) << label;
    last = frame;
    lastIndex = index;
  }
  EXPECT_GT(FrameOf("AudioManager.instance.Setup:"), before);
  // Steps 4 to 7 start in one frame; the label carries the frame count.
  EXPECT_EQ(FrameOf("AudioManager.instance.Setup:"), FrameOf("GameDataManager.instance.CoLoadGameData:"));
  const int done = FrameOf("============== Done system setup:");

  auto* system = SystemObject::instance();
  auto* ticker = AppTicker::instance();
  // The flag is already set here, but no singleton has been told yet; that happens in the next
  // frame.
  EXPECT_FALSE(system->systemReady());
  EXPECT_FALSE(ticker->systemReady());
  Step();
  EXPECT_TRUE(system->systemReady());
  EXPECT_EQ(FrameOf("OnSystemReady: SystemObject"), done + 1);
  // The ticker's per-frame check ran after the set-up's last step in the same frame, saw the flag
  // and waited one more frame.
  EXPECT_TRUE(ticker->systemReady());
  EXPECT_EQ(FrameOf("OnSystemReady: AppTicker"), done + 1);
}

TEST_F(SystemSetupTest, SingletonCreatedAfterSetupIsReadyWithoutWaiting) {
  *SystemObject::systemSetupDone = true;
  // The flag was set before the ticker exists, so it is ready by the first step instead of a frame
  // later.
  auto* ticker = eng::GameObject::Create("Ticker")->AddComponent<AppTicker>();
  Step();
  EXPECT_TRUE(ticker->systemReady());
  EXPECT_EQ(AppTicker::instance(), ticker);
}

TEST_F(SystemSetupTest, SecondSystemObjectRemovesItselfAndSingletonSlotClearsOnRemoval) {
  auto* first = MakeSystem();
  auto* second = eng::GameObject::Create("_System2");
  // The duplicate is reported while the component is being added, but its object lives on until
  // the next step.
  second->AddComponent<SystemObject>();
  EXPECT_EQ(log().Count("Duplicate SystemObject instance"), 1);
  EXPECT_FALSE(eng::Log::enabled());
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  eng::Ref<eng::GameObject> secondRef(second);
  Step();
  EXPECT_FALSE(secondRef);
  // The duplicate must not take over the singleton slot or clear it on its way out.
  EXPECT_EQ(SystemObject::instance()->gameObject(), first);

  eng::Destroy(first);
  Step();
  EXPECT_EQ(SystemObject::instance(), nullptr);
}

TEST_F(SystemSetupTest, DevelopmentObjectsRemoveThemselves) {
  eng::Ref<eng::GameObject> debug(eng::GameObject::Create("DebugMenu"));
  debug->AddComponent<DebugMenu>();
  eng::Ref<eng::GameObject> strip(eng::GameObject::Create("DevOnly"));
  strip->AddComponent<StripOnRelease>();
  // Both objects destroy themselves within one frame and log no warning while doing so.
  Step();
  EXPECT_FALSE(debug);
  EXPECT_FALSE(strip);
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 0);
}

TEST_F(SystemSetupTest, RequiredVersionIsSupportedUntilARemoteValueArrives) {
  MakeSystem();
  auto* system = SystemObject::instance();
  // With no remote value yet, the check passes whatever the version is.
  EXPECT_TRUE(system->CheckRequireVersion());
  auto file = std::filesystem::temp_directory_path() / ("sg-require-" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // Load reads it.
  std::ofstream(file) << R"({"RemoteSettings": {"require_ver": "99.0.0"}})";
  Settings::instance().Load(file);
  std::filesystem::remove(file);
  // Loading the settings is not enough; the remote value takes effect through this call.
  RemoteSettings::instance().Refresh();
  EXPECT_FALSE(system->CheckRequireVersion());
  // 99.0.1 is above the required 99.0.0, so the same remote value now passes.
  eng::Application::SetVersion("99.0.1");
  EXPECT_TRUE(system->CheckRequireVersion());
}

class AppTickerTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    *SystemObject::systemSetupDone = true;
    ticker_ = eng::GameObject::Create("Ticker")->AddComponent<AppTicker>();
  }
  AppTicker* ticker_ = nullptr;
};

TEST_F(AppTickerTest, IdsAreDrawnFromTheSharedGeneratorAndNeverZeroOrInUse) {
  eng::Random::InitState(7);
  auto before = eng::Random::state();
  int32_t a = ticker_->Add([] {});
  // Adding a tick advances the shared generator, so it also shifts the random numbers that other
  // code draws afterwards.
  EXPECT_NE(eng::Random::state(), before);
  int32_t b = ticker_->Add([] {});
  EXPECT_NE(a, AppTicker::InvalidTickerID);
  EXPECT_NE(b, AppTicker::InvalidTickerID);
  EXPECT_NE(a, b);

  // The same seed draws the same first id; once removed it may be handed out again.
  ticker_->Remove(a);
  // Both ids must be free before the generator is seeded again. If `a` were still in use, Add
  // would have to pass over it and return another id.
  ticker_->Remove(b);
  eng::Random::InitState(7);
  EXPECT_EQ(ticker_->Add([] {}), a);
}

TEST_F(AppTickerTest, TicksRunInRegistrationOrderAndANewTickRunsInTheSamePass) {
  std::vector<std::string> calls;
  ticker_->Add([&] { calls.push_back("first"); });
  // Without this guard the second tick would register one more tick in every pass.
  bool added = false;
  ticker_->Add([&] {
    calls.push_back("second");
    if (!added) {
      added = true;
      ticker_->Add([&] { calls.push_back("late"); });
    }
  });
  Step();
  // The tick added during the pass goes to the end of the list and is still reached in that pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));

  calls.clear();
  // Removing an unknown id changes nothing; the three ticks stay.
  ticker_->Remove(12345);
  EXPECT_EQ(ticker_->count(), 3u);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
}

TEST_F(AppTickerTest, ATickRemovedDuringAPassLeavesTheNextTickInThatPass) {
  std::vector<std::string> calls;
  int32_t first = ticker_->Add([&] { calls.push_back("first"); });
  // Declared before the lambda, which captures it by reference, because the id is known only when
  // Add returns.
  int32_t self = 0;
  self = ticker_->Add([&] {
    calls.push_back("self");
    ticker_->Remove(self);
    // The running tick removes itself and the one before it. The order was first 0, self 1, next
    // 2, last 3; now next is 0 and last is 1. A position that simply moved on to 2 would miss
    // both.
    ticker_->Remove(first);
  });
  ticker_->Add([&] { calls.push_back("next"); });
  ticker_->Add([&] { calls.push_back("last"); });
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "next", "last"}));
  calls.clear();
  Step();
  // The two removed ticks are gone for good, and the rest keep their order.
  EXPECT_EQ(calls, (std::vector<std::string>{"next", "last"}));
}

}  // namespace

namespace {
class SystemTemplateTest : public eng::test::EngineTest {};

TEST_F(SystemTemplateTest, EnsureCreatedClonesTheTemplateOnceAndKeepsItAcrossScenes) {
  // The overlay must be in place before EnsureCreated loads the template. It is named "System" on
  // purpose: the clone is expected to be called "_System".
  eng::AssetStore::instance().Overlay("Templates/_System", R"({"$type": "GameObject", "name": "System",
      "components": [{"type": "SystemObject"}, {"type": "AppTicker"}]})");
  SystemObject::EnsureCreated();
  auto* system = SystemObject::instance();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->gameObject()->name(), "_System");
  // The mask has only bit 5 set, which is 32.
  EXPECT_EQ(system->uiLayerMask(), 1 << 5);
  // A second call finds the existing instance and makes no clone, so no duplicate is reported.
  SystemObject::EnsureCreated();
  EXPECT_EQ(SystemObject::instance(), system);
  EXPECT_EQ(log().Count("Duplicate SystemObject instance"), 0);

  // The scene has no objects of its own, so a system that is still there after the load was
  // carried over.
  eng::SceneManager::RegisterSource("Empty", [] { return std::vector<std::unique_ptr<eng::GameObject>>{}; });
  eng::SceneManager::LoadScene("Empty");
  Step();
  EXPECT_EQ(SystemObject::instance(), system);
}

TEST_F(SystemTemplateTest, AStrayEventSystemIsDestroyedSoItCannotTakeTapsWhileInputIsLocked) {
  eng::Ref<eng::GameObject> stray(eng::GameObject::Create("StrayEventSystem"));
  // The stray one exists first and is the current event system when the template brings its own.
  stray->AddComponent<eng::EventSystem>();
  ASSERT_NE(eng::EventSystem::current(), nullptr);
  eng::AssetStore::instance().Overlay("Templates/_System", R"({"$type": "GameObject", "name": "System",
      "components": [{"type": "SystemObject"}, {"type": "AppTicker"}],
      "children": [{"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
  ASSERT_TRUE(SystemObject::EnsureCreated());
  Step();
  EXPECT_FALSE(stray);
  eng::EventSystem* own = SystemObject::instance()->eventSystem();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(eng::EventSystem::current(), own);
  // Disabling the system's own event system must leave none current. A surviving stray would step
  // in and keep taking taps.
  own->enabled(false);
  EXPECT_EQ(eng::EventSystem::current(), nullptr);
}

TEST_F(SystemTemplateTest, ShippedTemplateAndBootSceneLoadWithoutErrors) {
  // Uses the real assets instead of an overlay, so errors in the shipped template or the boot
  // scene show up in the log count.
  eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
  SystemObject::EnsureCreated();
  ASSERT_NE(SystemObject::instance(), nullptr);
  EXPECT_NE(AppTicker::instance(), nullptr);
  EXPECT_TRUE(eng::SceneManager::LoadScene("Boot").IsValid());
  Step();
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
  // No debug menu may be left after the first frame.
  EXPECT_EQ(DebugMenu::instance(), nullptr);
}
}  // namespace
