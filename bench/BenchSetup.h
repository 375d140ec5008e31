#pragma once
// The set-up shared by the benchmarks that run game frames: the system object booted on the real
// assets, the main camera, a row of animating world dragons, and the frame budget counter.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "DragonNodes.h"
#include "app/AudioManager.h"
#include "app/DragonModel.h"
#include "app/SystemObject.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/BGM.h"
#include "masterdata/SoundEffect.h"

namespace bench {

// The system object with its sound tables, the English texts and the back key observed, the set-up
// marked done, after one frame.
inline void BootSystem(eng::Engine& engine) {
  eng::Log::SetConsole(false);
  eng::AssetStore::instance().SetRoot(SCALEGROVE_SOURCE_DIR "/assets");
  *SystemObject::systemSetupDone = true;
  SystemObject::EnsureCreated();
  MasterData::SetTableFromAsset<MasterData::BGM>("Data/MasterData/BGM");
  MasterData::SetTableFromAsset<MasterData::SoundEffect>("Data/MasterData/SoundEffect");
  LocalizeTextHelper::Load(Language::EN);
  AudioManager::instance()->Setup();
  BackKeyObserver::StartObserve();
  engine.Step(1);
}

inline eng::GameObject* MakeMainCamera() {
  auto* camera = eng::GameObject::Create("Main Camera");
  camera->tag("MainCamera");
  camera->AddComponent<eng::Camera>()->orthographicSize = 540.f;
  return camera;
}

// Dragons of four races in a row, each with its shadow, two companions and a ring of afterimages,
// idling or flying, every other one flipped.
inline std::vector<std::unique_ptr<DragonModel>> MakeWorldDragons(int count) {
  const MasterEnum::DragonRace races[] = {
      static_cast<MasterEnum::DragonRace>(101), static_cast<MasterEnum::DragonRace>(102),
      static_cast<MasterEnum::DragonRace>(201), static_cast<MasterEnum::DragonRace>(202)};
  std::vector<std::unique_ptr<DragonModel>> dragons;
  for (int i = 0; i < count; ++i) {
    auto model = std::make_unique<DragonModel>(MakeDragonNodes(i), DragonModel::Mode::Battle, i % 2 == 0);
    model->ChangeRace(races[i % 4], 30 + i, i % 2 == 0);
    model->Play(i % 3 == 0 ? SpriteAnim::AnimationName::Battle_Idle : SpriteAnim::AnimationName::ADV_Fly);
    if (i % 2 == 0) {
      model->StartVelocityBlur();
    } else {
      model->StartRaidalBlur();
    }
    dragons.push_back(std::move(model));
  }
  return dragons;
}

// What the dragons' owners do once a frame: the models, and the afterimages by the battle's tick.
inline void DriveDragons(const std::vector<std::unique_ptr<DragonModel>>& dragons) {
  for (const auto& dragon : dragons) {
    dragon->OnUpdate();
    dragon->UpdateBlur(DragonModel::kBattleTickSeconds);
  }
}

// The share of `budgetSeconds` one of the `frames` run took.
inline void ReportBudget(benchmark::State& state, int64_t frames, double budgetSeconds) {
  state.counters["budget_percent"] = benchmark::Counter(static_cast<double>(frames) * budgetSeconds / 100.0,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench
