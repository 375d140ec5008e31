// The UI framework's fixed costs: an idle frame with the common UI loaded, one cached scene and an
// open dialog (heap allocations counted by a replaced operator new, time against the 16.7 ms frame),
// and a whole scene change across the blank scene (frames and game time until input is unlocked).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/AudioManager.h"
#include "app/SceneCtrl.h"
#include "app/SceneSystem.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Time.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LocalizeTextHelper.h"
#include "foundation/Utility.h"
#include "masterdata/BGM.h"
#include "masterdata/SoundEffect.h"
#include "ui/DialogWindow.h"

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
  eng::Log::SetConsole(false);
  eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
  eng::AssetStore::instance().Overlay(
      "Scenes/Garden",
      R"({"$type": "Scene", "roots": [{"name": "Garden", "components": [{"type": "BenchGardenCtrl"}]}]})");
  *SystemObject::systemSetupDone = true;
  SystemObject::EnsureCreated();
  MasterData::SetTableFromAsset<MasterData::BGM>("Data/MasterData/BGM");
  MasterData::SetTableFromAsset<MasterData::SoundEffect>("Data/MasterData/SoundEffect");
  LocalizeTextHelper::Load(Language::EN);
  AudioManager::instance()->Setup();
  BackKeyObserver::StartObserve();
  engine.Step(1);
  SceneSystem::instance()->ChangeScene(SceneName::Garden);
  engine.RunUntil(ChangeDone, 600);
}

void BM_IdleFrameCommonUISceneDialog(benchmark::State& state) {
  eng::Engine engine;
  Boot(engine);
  DialogWindow::OpenYesNo("Leave the garden?");
  engine.Step(120);  // the open animation and every fade have ended

  const int64_t frames = bench::RunFramesCountingAllocations(state, [&] { engine.RunFrame(); });
  state.counters["budget_percent"] = benchmark::Counter(
      static_cast<double>(frames) * kFrameBudgetSeconds / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(DialogWindow::isOpen());
  eng::ResetProcessStatics();
}
BENCHMARK(BM_IdleFrameCommonUISceneDialog);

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
