// The UI framework's fixed costs: an idle frame with the common UI loaded, one cached scene and an
// open dialog (heap allocations counted by a replaced operator new, time against the 16.7 ms frame),
// a world frame (ten animating dragons with shadows, companions and afterimages, twenty live effects,
// a camera following one dragon), the adventure frame (the flying dragon with its rider and wing, the
// scrolling strips, a destination of ten balloons with three afloat, the floating seconds and the gauge,
// on a game clock moved with the frames), and a whole scene change across the blank scene (frames and game
// time until input is unlocked).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSetup.h"
#include "adventure/view/ADVCtrl.h"
#include "app/AppCamera.h"
#include "app/DragonModel.h"
#include "app/EffectManager.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/sys/FakeWallClock.h"
#include "foundation/MasterEnum/Tutorial.h"
#include "foundation/Utility.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/ADVData.h"
#include "savedata/GameClock.h"
#include "savedata/GameData.h"
#include "savedata/GameDataManager.h"
#include "savedata/SystemFlagData.h"
#include "services/Settings.h"
#include "ui/DialogWindow.h"
#include "ui/SpriteCtrl.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

class BenchGardenCtrl : public SceneCtrl {
  ENG_COMPONENT(BenchGardenCtrl)

 public:
  SceneName sceneName() const override { return SceneName::Garden; }
};

bool ChangeDone() {
  SceneSystem* system = SceneSystem::instance();
  return !system->nowChangingScene() && system->changeSceneParam().nextScene == SceneName::None &&
         SceneSystem::GetCurrentSceneName() == SceneName::Garden &&
         *Utility::eventSystemEnableFlags == Utility::EventSystemSetEnableLayer::Everyone;
}

// The system object, the common UI and the cached Garden scene, with the set-up marked done.
void Boot(eng::Engine& engine) {
  eng::AssetStore::instance().Overlay(
      "Scenes/Garden",
      R"({"$type": "Scene", "roots": [{"name": "Garden", "components": [{"type": "BenchGardenCtrl"}]}]})");
  bench::BootSystem(engine);
  SceneSystem::instance()->ChangeScene(SceneName::Garden);
  engine.RunUntil(ChangeDone, 600);
}

void BM_IdleFrameCommonUISceneDialog(benchmark::State& state) {
  eng::Engine engine;
  Boot(engine);
  DialogWindow::OpenYesNo("Leave the garden?");
  engine.Step(120);  // the open animation and every fade have ended

  const int64_t frames = bench::RunFramesCountingAllocations(state, [&] { engine.RunFrame(); });
  bench::ReportBudget(state, frames, kFrameBudgetSeconds);
  benchmark::DoNotOptimize(DialogWindow::isOpen());
  eng::ResetProcessStatics();
}
BENCHMARK(BM_IdleFrameCommonUISceneDialog);

void BM_WorldFrame(benchmark::State& state) {
  eng::Engine engine;
  Boot(engine);
  MasterData::MasterDataExtension::Preprocess();
  auto* camera = bench::MakeMainCamera()->AddComponent<AppCamera>();
  std::vector<std::unique_ptr<DragonModel>> dragons = bench::MakeWorldDragons(10);
  camera->followAxis(AppCamera::FollowAxis::XY);
  camera->Follow(dragons[3]->spriteTransform(), 0.2f);
  // Looping effects stay alive: the pool's per-frame check walks twenty live clones.
  for (int i = 0; i < 20; ++i) {
    EffectManager::instance()->Play(MasterEnum::Effect::SleepMark, {50.f * static_cast<float>(i), 0.f, 0.f});
  }
  auto frame = [&] {
    engine.RunFrame();
    bench::DriveDragons(dragons);
  };
  for (int i = 0; i < 120; ++i) frame();  // every afterimage ring filled, every buffer grown

  const int64_t frames = bench::RunFramesCountingAllocations(state, frame);
  bench::ReportBudget(state, frames, kFrameBudgetSeconds);
  benchmark::DoNotOptimize(dragons[0]->spriteCtrl()->driver().curFrameIndex());
  dragons.clear();
  eng::ResetProcessStatics();
}
BENCHMARK(BM_WorldFrame);

// The idle garden: the real scene with a contracted dragon, both breeders and Divo at their stand
// points, the black figures, the header and the footer, on a new game in a data folder of its own.
void BM_IdleGardenFrame(benchmark::State& state) {
  eng::Engine engine;
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "scalegrove-ui-bench";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  eng::Application::SetPersistentDataPath(dataDir.string());
  Settings::instance().Set("SaveDataCryptoKey", "bench-save-key-0123456789abcdefgh");
  Boot(engine);
  eng::AssetStore::instance().RemoveOverlay("Scenes/Garden");
  MasterData::MasterDataExtension::Preprocess();
  GameDataManager::instance()->LoadGameDataStep();
  auto game = GameData::current();
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  game->storyProgress = StoryProgress::DoneTutorial;
  SystemFlagData::SetTutorialFlag(static_cast<int32_t>(MasterEnum::Tutorial::Tutorial_002), true);
  SceneSystem::instance()->ChangeSceneAcrossBlank(SceneName::Garden);
  engine.Step(1);
  engine.RunUntil(ChangeDone, 6000);
  engine.Step(240);  // every open animation and the first countdown step have run

  const int64_t frames = bench::RunFramesCountingAllocations(state, [&] { engine.RunFrame(); });
  bench::ReportBudget(state, frames, kFrameBudgetSeconds);
  benchmark::DoNotOptimize(game->currentDragon.get());
  eng::ResetProcessStatics();
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_IdleGardenFrame);

// The adventure under way: the real scene, its dragon and strips, ten balloons of which three float
// (the others missed), a floating text and a gauge step every second of the game clock.
void BM_AdventureFrame(benchmark::State& state) {
  eng::Engine engine;
  const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "scalegrove-ui-bench-adv";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  eng::Application::SetPersistentDataPath(dataDir.string());
  Settings::instance().Set("SaveDataCryptoKey", "bench-save-key-0123456789abcdefgh");
  auto clock = std::make_shared<eng::sys::FakeWallClock>();
  eng::sys::WallClock::slot().Install(clock);
  Boot(engine);
  MasterData::MasterDataExtension::Preprocess();
  GameDataManager::instance()->LoadGameDataStep();
  auto game = GameData::current();
  game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
  game->storyProgress = StoryProgress::DoneTutorial;
  auto dest = std::make_shared<ADVData::Destination>();
  dest->advID = static_cast<MasterEnum::ADV>(1);
  dest->takeTime = 600;
  dest->status = ADVData::DestStatus::Going;
  dest->startTime = GameClock::Now();
  for (int i = 0; i < 10; ++i) {
    auto balloon = std::make_shared<ADVData::Balloon>();
    balloon->prize = 100;
    balloon->rare = i == 9;
    dest->_balloons.push_back(balloon);
  }
  game->advData->StartADV({dest});
  SceneSystem::instance()->ChangeScene(SceneName::ADV);
  const auto frame = [&] {
    clock->Advance(eng::sys::TimeSpan::FromSeconds(1.0 / 60.0));
    engine.RunFrame();
  };
  for (int i = 0; i < 600 && !(SceneSystem::GetCurrent<ADV::ADVCtrl>() && Utility::IsEventSystemEnabled()); ++i)
    frame();
  for (int i = 0; i < 600; ++i) frame();  // the balloons afloat, every floating text used once

  const int64_t frames = bench::RunFramesCountingAllocations(state, frame);
  bench::ReportBudget(state, frames, kFrameBudgetSeconds);
  const ADV::ADVCtrl* ctrl = SceneSystem::GetCurrent<ADV::ADVCtrl>();
  state.counters["balloons_afloat"] = ctrl ? ctrl->balloonCount() : -1;
  eng::ResetProcessStatics();
  eng::sys::WallClock::slot().Install(nullptr);
  std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_AdventureFrame);

void BM_SceneChangeAcrossBlank(benchmark::State& state) {
  eng::Engine engine;
  Boot(engine);
  int64_t frames = 0;
  int64_t changes = 0;
  double gameSeconds = 0.0;
  for (auto _ : state) {
    const int32_t first = eng::Time::frameCount();
    const float start = eng::Time::unscaledTime();
    SceneSystem::instance()->ChangeSceneAcrossBlank(SceneName::Garden);
    engine.Step(1);
    engine.RunUntil(ChangeDone, 6000);
    frames += eng::Time::frameCount() - first;
    gameSeconds += eng::Time::unscaledTime() - start;
    ++changes;
  }
  state.counters["frames_until_input"] = static_cast<double>(frames) / static_cast<double>(changes);
  state.counters["game_seconds_until_input"] = gameSeconds / static_cast<double>(changes);
  eng::ResetProcessStatics();
}
BENCHMARK(BM_SceneChangeAcrossBlank)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
