// The sample 3-vs-3 team battle, AI against AI with breeders and rods, simulated headless: how many
// seconds of battle one second of wall time plays, and the heap allocations of a tick once the battle
// runs; and the longest battle the rules allow, 5 against 5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleRunner.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/Enemy.h"
#include "masterdata/MasterDataExtension.h"
#include "savedata/DragonData.h"
#include "savedata/Inventory.h"

namespace {
using Battle::BattleCtrl;
using Battle::BattleRunner;

void LoadSample() {
  static bool loaded = false;
  if (loaded) return;
  eng::Log::SetEnabled(false);
  eng::AssetStore::instance().SetRoot(std::string(SCALEGROVE_SOURCE_DIR) + "/assets");
  LocalizeTextHelper::Load(Language::EN);
  MasterData::MasterDataExtension::Preprocess();
  loaded = true;
}

// A team auto battle of `perSide` sample dragons a side in the start parameters, both sides' breeders
// with rods so the rod gauges and skills run.
BattleCtrl::StartParam& PrepareTeamBattle(int32_t perSide, int32_t seed) {
  BattleCtrl::StartParam& param = BattleCtrl::startParam();
  param.Clear();
  for (int32_t i = 0; i < perSide; ++i) {
    param._playerDraonDataArray[static_cast<size_t>(i)] =
        DragonData::CreateFromEnemy(*MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(i + 1)));
    param._enemyDragonDataArray[static_cast<size_t>(i)] =
        DragonData::CreateFromEnemy(*MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(i + 2)));
  }
  param._playerRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(1));
  param._enemyRod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(2));
  param._teamBattle = true;
  param._autoBattle = true;
  param._sceneCaller = Battle::BattleSceneCaller::AutoBattlePrepare;
  param._randomSeed = seed;
  return param;
}

BattleRunner::Spec SampleBattle(int32_t seed) {
  BattleRunner::Spec spec;
  spec.left.dragons = *BattleRunner::ParseDragonList("enemy:1,enemy:2,enemy:3");
  spec.right.dragons = *BattleRunner::ParseDragonList("enemy:2,enemy:3,enemy:4");
  spec.left.rod = 1;
  spec.right.rod = 2;
  spec.teamBattle = true;
  spec.seed = seed;
  return spec;
}

void BM_SampleTeamBattle(benchmark::State& state) {
  LoadSample();
  int64_t ticks = 0;
  int32_t seed = 1;
  double wall = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const BattleRunner::Result r = BattleRunner::Run(SampleBattle(seed++));
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ticks += r.ticks;
    benchmark::DoNotOptimize(r.checksum);
  }
  const double battleSeconds = static_cast<double>(ticks) * BattleCtrl::kDeltaTime;
  state.counters["battle_seconds_per_run"] = battleSeconds / static_cast<double>(state.iterations());
  state.counters["battle_seconds_per_wall_second"] = battleSeconds / wall;
}
BENCHMARK(BM_SampleTeamBattle)->Unit(benchmark::kMillisecond);

// One 16 ms frame (one tick) per iteration of a battle that is already running.
void BM_RunningBattleTick(benchmark::State& state) {
  LoadSample();
  BattleCtrl::StartParam& param = PrepareTeamBattle(3, 7);
  auto battle = std::make_unique<BattleCtrl>();
  for (int i = 0; i < 2000; ++i) battle->FrameUpdate(0.016f);  // past the opening, pools filled
  const int64_t frames = bench::RunFramesCountingAllocations(state, [&battle] { battle->FrameUpdate(0.016f); });
  state.counters["battle_ended"] = battle->ended() ? 1 : 0;
  benchmark::DoNotOptimize(frames);
  battle.reset();
  param.Clear();
}
BENCHMARK(BM_RunningBattleTick)->Iterations(12000);

// Keeps both fighters at full HP after every combat tick, so each round runs out its clock.
class NoKnockOut final : public Battle::IBattleView {
 public:
  explicit NoKnockOut(BattleCtrl& battle) : _battle(battle) {}
  void OnTick(const BattleCtrl& /*ticked*/) override {
    BattleCtrl& battle = _battle;
    if (!battle.inCombat()) return;
    for (int32_t i = 0; i < BattleCtrl::TeamMaxNum; ++i) {
      Battle::DragonStatus& s = battle.GetDragonCtrl(i).status();
      s.HP(s.MaxHP());
    }
  }

 private:
  BattleCtrl& _battle;
};

// The longest battle the rules allow: 5 against 5 under the team rule, every one of its 9 rounds
// lasting its full 60 s with specials firing, the opening, finishes and breaks included.
void BM_WorstCaseFiveOnFive(benchmark::State& state) {
  LoadSample();
  int64_t ticks = 0;
  int32_t rounds = 0;
  for (auto _ : state) {
    BattleCtrl::StartParam& param = PrepareTeamBattle(BattleCtrl::DragonMaxNum, 3);
    auto battle = std::make_unique<BattleCtrl>();
    NoKnockOut keep(*battle);
    battle->AddView(&keep);
    while (!battle->ended()) battle->FrameUpdate(0.016f * battle->timeScale());
    ticks += battle->tickCount();
    rounds = battle->rounds();
    battle.reset();
    param.Clear();
  }
  state.counters["rounds"] = rounds;
  state.counters["battle_seconds_per_run"] =
      static_cast<double>(ticks) * BattleCtrl::kDeltaTime / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorstCaseFiveOnFive)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();
