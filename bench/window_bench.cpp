// Drawing one frame in the window front end (SDL's offscreen driver and software renderer): the
// common UI with an open dialog over 10 world dragons (each with its shadow, two companions and a ring
// of afterimages). Draw time against a 4 ms budget, and heap allocations per frame once every text and
// picture is cached.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "DragonNodes.h"
#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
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
#include "masterdata/MasterDataExtension.h"
#include "masterdata/SoundEffect.h"
#include "ui/DialogWindow.h"
#include "ui/SpriteCtrl.h"

namespace {

constexpr double kDrawBudgetSeconds = 0.004;
constexpr int kCharacters = 10;

struct Scene {
  eng::Engine engine;
  SdlWindow window;
  std::vector<std::unique_ptr<DragonModel>> dragons;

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
    MasterData::MasterDataExtension::Preprocess();
    auto* camera = eng::GameObject::Create("Main Camera");
    camera->tag("MainCamera");
    camera->AddComponent<eng::Camera>()->orthographicSize = 540.f;
    // Placeholder art (the sample has no dragon pictures), flipped every other one.
    const MasterEnum::DragonRace races[] = {
        static_cast<MasterEnum::DragonRace>(101), static_cast<MasterEnum::DragonRace>(102),
        static_cast<MasterEnum::DragonRace>(201), static_cast<MasterEnum::DragonRace>(202)};
    for (int i = 0; i < kCharacters; ++i) {
      auto model = std::make_unique<DragonModel>(bench::MakeDragonNodes(i), DragonModel::Mode::Battle, i % 2 == 0);
      model->ChangeRace(races[i % 4], 30 + i, i % 2 == 0);
      model->Play(i % 3 == 0 ? SpriteAnim::AnimationName::Battle_Idle : SpriteAnim::AnimationName::ADV_Fly);
      if (i % 2 == 0) {
        model->StartVelocityBlur();
      } else {
        model->StartRaidalBlur();
      }
      dragons.push_back(std::move(model));
    }
    DialogWindow::OpenYesNo("ドラゴンと契約しますか？");
    // The open animation, every fade and afterimage ring and every frame of the poses, each drawn, so
    // that every text, label and picture of the loop is cached.
    for (int i = 0; i < 240; ++i) {
      Frame();
      window.Draw();
    }
    return true;
  }

  void Frame() {
    window.PumpEvents();
    engine.RunFrame();
    for (const auto& dragon : dragons) {
      dragon->OnUpdate();
      dragon->UpdateBlur(DragonModel::kBattleTickSeconds);
    }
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
    // A picture to look at; the figures do not depend on it.
    if (const char* shot = std::getenv("SCALEGROVE_BENCH_SHOT")) {
      [[maybe_unused]] const auto saved = scene.window.SavePicture(shot);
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
      scene.Frame();
      scene.window.Draw();
    });
    Report(state, frames);
  }
  eng::ResetProcessStatics();
}
BENCHMARK(BM_FrameAndDrawCommonUIDialogAndCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
