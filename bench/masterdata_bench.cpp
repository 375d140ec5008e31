// Master-data preprocessing: the sample game, and a generated data set with the full table sizes (the
// enumeration counts of the design), each from cold (assets parsed) and warm (the language switch: tables
// kept, texts and derived data rebuilt). Also Select, which must not allocate.
#include <benchmark/benchmark.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "AllocationCounter.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/LocalizeTextHelper.h"
#include "masterdata/Item.h"
#include "masterdata/MasterDataExtension.h"
#include "masterdata/MasterDataRegistrar.h"

namespace {
using nlohmann::json;

const std::string kAssets = std::string(SCALEGROVE_SOURCE_DIR) + "/assets";

// Rows per table in the full design (the None row included where the table has one).
const std::map<std::string, int> kFullSize = {
    {"Ability", 283},
    {"AbilityKind", 95},
    {"Accessory", 100},
    {"AIPlan", 348},
    {"BLvTable", 100},
    {"BSkill", 148},
    {"ContractItem", 24},
    {"DebugDragonData", 10},
    {"DragonPersonality", 26},
    {"DragonRace", 42},
    {"DragonRaceCategory", 18},
    {"Effect", 40},
    {"Item", 717},
    {"Rod", 69},
    {"RodEffect", 63},
    {"SoundEffect", 109},
    {"Special", 230},
    {"StatusEffect", 74},
    {"StComment", 76},
    {"TreasureLotTable", 31},
    {"BattleParamDefRate", 20},
    {"BattleParamAvoidRate", 20},
    {"BattleParamSpeedRate", 20},
    {"BattleParamHitRate", 20},
    {"BattleParamRengeki", 10},
    {"Areana", 17},
    {"ChampionShip", 52},
    {"ExAreana", 19},
    {"Enemy", 312},
    {"PvPReward", 1505},
    {"PvPRankReward", 8},
    {"PvPDragonData", 169},
    {"PvPTeam", 56},
    {"ADVLocation", 11},
    {"ADV", 25},
    {"ADVRareCave", 4},
    {"MapCategory", 4},
    {"MapAbility", 85},
    {"MapSpecial", 73},
    {"MapCave", 50},
    {"MapItem", 69},
    {"MapStatus", 61},
    {"MapBalloon", 10},
    {"AbilityLearningTable", 282},
    {"SpecialLearningTable", 229},
    {"Event", 46},
    {"EventKind", 10},
    {"EventBattle", 923},
    {"EventReward", 144},
    {"Episode", 107},
    {"EpiPlayCond", 3},
    {"Story", 1783},
    {"StoryCmd", 18},
    {"SetCharaAnim", 3},
    {"Person", 39},
    {"PersonHelp", 158},
    {"SystemFlag", 1120},
    {"Achievement", 125},
    {"AchievementKind", 16},
    {"Medal", 50},
    {"Tips", 106},
    {"TipsKind", 4},
    {"Tutorial", 27},
};

// Each table of the sample grown to its full size: the sample's rows repeated with fresh keys.
std::map<std::string, std::string> FullSizeAssets() {
  std::map<std::string, std::string> assets;
  auto& store = eng::AssetStore::instance();
  // Full() reaches this before Prepare has run for the same benchmark, so the root is set here
  // too, ahead of the first read.
  store.SetRoot(kAssets);
  for (const auto& r : MasterData::MasterDataRegistrar::list()) {
    json doc = *store.ReadJson("Data/MasterData/" + r.masterDataName);
    auto size = kFullSize.find(r.masterDataName);
    // A reference into doc: assigning to rows further down changes the document that is dumped.
    json& rows = doc["recoards"];
    // Tables not listed in kFullSize, or with fewer than two sample rows, skip the growing and
    // keep their rows and index as read.
    if (size != kFullSize.end() && rows.size() > 1) {
      bool indexed = doc.contains("indexTable");
      // The first row decides the key field for the whole table. It is used only when the table
      // has an index; rows of other tables are repeated with their keys unchanged.
      const char* key = rows[0].contains("id_") ? "id_" : rows[0].contains("level_") ? "level_" : nullptr;
      json templates = rows;
      json grown = json::array();
      json index = json::object();
      for (int i = 0; i < size->second; ++i) {
        // Cycles through the sample: with 3 template rows, row 5 is a copy of template 2. A full
        // size below the sample's row count cuts the table short instead.
        json row = templates[static_cast<size_t>(i) % templates.size()];
        if (indexed) {
          if (row[key].is_string()) {
            row[key] = "preset" + std::to_string(i);
          } else {
            // Levels count from 1 and ids from 0, so row 0 becomes level 1 or id 0, and 100 level
            // rows run from 1 to 100.
            row[key] = std::string(key) == "level_" ? i + 1 : i;
          }
          // Maps the key's text to the row's position: id 41 gives "41" -> 41, level 1 gives "1"
          // -> 0. A string key is taken with get because dump would put quotes around it.
          index[row[key].is_string() ? row[key].get<std::string>() : row[key].dump()] = i;
        }
        grown.push_back(std::move(row));
      }
      rows = std::move(grown);
      // The old index knows only the sample's keys and positions, so it has to be replaced
      // together with the rows.
      if (indexed) doc["indexTable"] = std::move(index);
    }
    // The key is the same path ReadJson was given, and Prepare passes it to Overlay unchanged.
    assets.emplace("Data/MasterData/" + r.masterDataName, doc.dump());
  }
  return assets;
}

void Prepare(const std::map<std::string, std::string>* overlays) {
  // The reset comes first so that it cannot undo the root, overlays and texts set up below. Null
  // overlays leave the sample's own tables in use.
  eng::ResetProcessStatics();
  eng::Log::SetConsole(false);
  auto& store = eng::AssetStore::instance();
  store.SetRoot(kAssets);
  if (overlays) {
    for (const auto& [path, text] : *overlays) store.Overlay(path, text);
  }
  LocalizeTextHelper::Load(Language::JP);
}

// Counts the warnings too: a refused or missing table would make the figures look better than they are.
void Cold(benchmark::State& state, const std::map<std::string, std::string>* overlays) {
  eng::LogCapture log;
  for (auto _ : state) {
    state.PauseTiming();
    Prepare(overlays);
    // Drops what Prepare logged, and the previous iteration's messages with it, so the counter
    // reports the last Preprocess alone.
    log.Clear();
    state.ResumeTiming();
    MasterData::MasterDataExtension::Preprocess();
  }
  state.counters["warnings"] = log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error);
}

void Warm(benchmark::State& state, const std::map<std::string, std::string>* overlays) {
  Prepare(overlays);
  // This untimed first pass does the cold work; with no reset in the loop, the timed passes find
  // the tables already loaded.
  MasterData::MasterDataExtension::Preprocess();
  for (auto _ : state) MasterData::MasterDataExtension::Preprocess();
}

const std::map<std::string, std::string>& Full() {
  // Built once, on first use, so a run filtered to the sample benchmarks never pays for it.
  // Callers may keep the address, as the map lives until the process exits.
  static const auto assets = FullSizeAssets();
  return assets;
}

void BM_PreprocessSampleCold(benchmark::State& state) {
  Cold(state, nullptr);
}
void BM_PreprocessSampleWarm(benchmark::State& state) {
  Warm(state, nullptr);
}
void BM_PreprocessFullSizeCold(benchmark::State& state) {
  Cold(state, &Full());
}
void BM_PreprocessFullSizeWarm(benchmark::State& state) {
  Warm(state, &Full());
}

void BM_Select(benchmark::State& state) {
  Prepare(&Full());
  MasterData::MasterDataExtension::Preprocess();
  // Read after the preprocessing, whose allocations would otherwise be counted. The counter is a
  // total over the whole loop, not a figure per lookup.
  const int64_t before = bench::allocations.load();
  int32_t id = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MasterData::Item::Select(static_cast<MasterEnum::Item>(id)));
    // 7 and 800 share no factor, so the ids visit all of 0 to 799 before repeating: 0, 7, ... 798,
    // 5, 12. Item's full size is 717 rows, so ids counted from 0 end at 716 and the walk also asks
    // for ids beyond them.
    id = (id + 7) % 800;
  }
  state.counters["allocations"] = static_cast<double>(bench::allocations.load() - before);
}

BENCHMARK(BM_PreprocessSampleCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreprocessSampleWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreprocessFullSizeCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreprocessFullSizeWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Select);

}  // namespace

BENCHMARK_MAIN();
