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
#include "BenchSetup.h"
#include "app/DragonModel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/scene/SceneManager.h"
#include "frontend/window/SdlWindow.h"
#include "masterdata/MasterDataExtension.h"
#include "ui/DialogWindow.h"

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
    bench::BootSystem(engine);
    eng::SceneManager::LoadScene("CommonUI", eng::LoadSceneMode::Additive);
    engine.Step(1);
    MasterData::MasterDataExtension::Preprocess();
    bench::MakeMainCamera();
    dragons = bench::MakeWorldDragons(kCharacters);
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
    bench::DriveDragons(dragons);
  }
};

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
    bench::ReportBudget(state, frames, kDrawBudgetSeconds);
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
    bench::ReportBudget(state, frames, kDrawBudgetSeconds);
  }
  eng::ResetProcessStatics();
}
BENCHMARK(BM_FrameAndDrawCommonUIDialogAndCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
