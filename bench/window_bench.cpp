// Drawing one frame in the window front end (SDL's offscreen driver and software renderer): the
// common UI with an open dialog over 10 world characters. Draw time against a 4 ms budget, and heap
// allocations per frame once every text and picture is cached.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/AudioManager.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LocalizeTextHelper.h"
#include "frontend/window/SdlWindow.h"
#include "masterdata/BGM.h"
#include "masterdata/SoundEffect.h"
#include "ui/DialogWindow.h"

namespace {

constexpr double kDrawBudgetSeconds = 0.004;
constexpr int kCharacters = 10;

struct Scene {
  eng::Engine engine;
  SdlWindow window;
  std::vector<std::unique_ptr<eng::Sprite>> sprites;

  bool Build() {
    eng::Log::SetConsole(false);
    if (!window.Open(true).empty()) return false;
    eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
    *SystemObject::systemSetupDone = true;
    SystemObject::EnsureCreated();
    MasterData::SetTableFromAsset<MasterData::BGM>("Data/MasterData/BGM");
    MasterData::SetTableFromAsset<MasterData::SoundEffect>("Data/MasterData/SoundEffect");
    LocalizeTextHelper::Load(Language::EN);
    AudioManager::instance()->Setup();
    BackKeyObserver::StartObserve();
    engine.Step(1);
    eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive);
    engine.Step(1);
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->transform()->position({0, 0, -10});
    // Characters without art: placeholder tiles with their names, flipped every other one.
    for (int i = 0; i < kCharacters; ++i) {
      sprites.push_back(std::make_unique<eng::Sprite>("Dragon" + std::to_string(i), eng::Rect{0, 0, 160, 160},
                                                      eng::Vector2{0.5f, 0.f}, 100.f));
      auto* r = eng::GameObject::Create("Chara")->AddComponent<eng::SpriteRenderer>();
      r->sprite(sprites.back().get());
      r->flipX = i % 2 == 1;
      r->sortingOrder(i);
      r->transform()->position({-7.f + 1.5f * static_cast<float>(i), -3.f + 0.3f * static_cast<float>(i % 3), 0});
    }
    DialogWindow::OpenYesNo("ドラゴンと契約しますか？");
    engine.Step(120);  // the open animation and every fade have ended
    window.Draw();     // texts and pictures cached
    return true;
  }
};

void Report(benchmark::State& state, int64_t frames) {
  state.counters["budget_percent"] = benchmark::Counter(static_cast<double>(frames) * kDrawBudgetSeconds / 100.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawCommonUIDialogAndCharacters(benchmark::State& state) {
  {
    Scene scene;
    if (!scene.Build()) {
      state.SkipWithError("no offscreen window");
      return;
    }
    const int64_t frames = bench::RunFramesCountingAllocations(state, [&] { scene.window.Draw(); });
    Report(state, frames);
  }
  eng::ResetProcessStatics();
}
BENCHMARK(BM_DrawCommonUIDialogAndCharacters)->Unit(benchmark::kMillisecond);

void BM_FrameAndDrawCommonUIDialogAndCharacters(benchmark::State& state) {
  {
    Scene scene;
    if (!scene.Build()) {
      state.SkipWithError("no offscreen window");
      return;
    }
    const int64_t frames = bench::RunFramesCountingAllocations(state, [&] {
      scene.window.PumpEvents();
      scene.engine.RunFrame();
      scene.window.Draw();
    });
    Report(state, frames);
  }
  eng::ResetProcessStatics();
}
BENCHMARK(BM_FrameAndDrawCommonUIDialogAndCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
