/*
 * Checks that battles are repeatable by fighting each randomly drawn set twice from the same data
 * and battle seed and comparing the two CRCs. Progress lives in the process-wide _run, so it
 * survives the change to the battle scene and back. OnClickBattleStart fills the battle's start
 * parameters and changes scene; the outcome is left through ReceiveBattle or ReceiveRefusedBattle,
 * and OnStartScene takes it in on return. Update then starts the next battle after a short wait,
 * until the sets run out or something sets _stop.
 */
#include "battle/view/AutoBattlePrepareCtrl.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "app/SceneSystem.h"
#include "battle/BattleCtrl.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/AppPath.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/Sex.h"
#include "masterdata/Rod.h"
#include "savedata/DragonData.h"
#include "savedata/Inventory.h"
#include "ui/UIButton.h"

namespace AutoBattlePrepare {

eng::ProcessStatic<AutoBattlePrepareCtrl::Run> AutoBattlePrepareCtrl::_run{};

namespace {
// The whole text must be one int32 number: "12" and "-3" are read, while an empty text, "12a", "
// 12", "+5" or an overflowing value gives none.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::string FieldText(const eng::InputField* field) {
  return field != nullptr ? field->text() : std::string();
}

// The shared generator's seed as it stands: it moves with every draw.
int32_t CurrentSeed() {
  return static_cast<int32_t>(eng::Random::state().s0);
}

std::shared_ptr<Inventory::Rod> MakeRod(MasterEnum::Rod id) {
  // The default id stands for no rod and gives null. Otherwise each call creates a rod, so the two
  // runs of a set do not share one.
  return id == MasterEnum::Rod{} ? nullptr : Inventory::Rod::Create(id);
}

void SetText(eng::Transform* parent, const char* path, const std::string& value) {
  if (auto* text = Layout::Require<eng::Text>(parent, path)) text->text(value);
}

void SetCaptions(eng::Transform* panel) {
  const std::pair<const char*, std::string> captions[] = {
      {"ExecuteNum/Caption", LTX::AutoBattlePrepare_ExecuteNum()},
      {"ParamRandomSeed/Caption", LTX::AutoBattlePrepare_ParamRandomSeed()},
      {"BattleRandomSeed/Caption", LTX::AutoBattlePrepare_BattleRandomSeed()},
      {"VerboseLog/Caption", LTX::AutoBattlePrepare_VerboseLog()},
      {"CurrentExecuteCount/Caption", LTX::AutoBattlePrepare_CurrentExecuteCount()},
      {"CRC/Caption", LTX::AutoBattlePrepare_CRC()},
      {"StartButton/Label", LTX::AutoBattlePrepare_Start()},
      {"StopButton/Label", LTX::AutoBattlePrepare_Stop()},
  };
  for (const auto& [path, value] : captions) SetText(panel, path, value);
}
}  // namespace

void AutoBattlePrepareCtrl::OnSystemReady() {
  eng::Transform* panel = Layout::Require(transform(), "Canvas/Panel");
  // Without the panel the members stay unset, which is why later methods test each one before use.
  if (panel == nullptr) return;
  const auto field = [panel](const char* name) {
    return Layout::RequireInChildren<eng::InputField>(Layout::Require(panel, name), "InputField");
  };
  _executeNumInputField = field("ExecuteNum");
  _parameterRandomSeedInputField = field("ParamRandomSeed");
  _battleRandomSeedInputField = field("BattleRandomSeed");
  _currentExecuteCountText = Layout::Require<eng::Text>(panel, "CurrentExecuteCount/Value");
  _crcValueText = Layout::Require<eng::Text>(panel, "CRC/Value");
  _verboseLogToggle = Layout::RequireInChildren<eng::Toggle>(Layout::Require(panel, "VerboseLog"), "Toggle");
  SetCaptions(panel);
  if (_verboseLogToggle != nullptr) {
    // The toggle has no mark of its own: its state is written on it.
    const auto showState = [panel](bool on) {
      SetText(panel, "VerboseLog/Value", on ? LTX::AutoBattlePrepare_On() : LTX::AutoBattlePrepare_Off());
    };
    _verboseLogToggle->onValueChanged.AddListener(showState);
    // The listener reports later changes, so the starting state has to be written once by hand.
    showState(_verboseLogToggle->isOn());
  }
  for (auto [name, action] : {std::pair{"StartButton", &AutoBattlePrepareCtrl::OnClickBattleStart},
                              std::pair{"StopButton", &AutoBattlePrepareCtrl::OnClickBattleStop}}) {
    UIButton* button = Layout::Require<UIButton>(panel, name);
    if (button == nullptr) continue;
    button->onClick().RemoveAllListeners();
    // The handler is copied into the lambda because the loop's own variable is gone by the time
    // the button is clicked.
    button->onClick().AddListener([this, handler = action]() { (this->*handler)(); });
  }
}

void AutoBattlePrepareCtrl::OnStartScene(SceneStartCause /*cause*/) {
  _gotoNextTimer = 0.f;
  // Cleared before the returned battle is taken in, because TakeReturnedBattle may set it again to
  // halt the run.
  _stop = false;
  Run& run = *_run;
  // With no sets drawn yet this is a first visit; otherwise the scene start is treated as the
  // return from a battle.
  if (!run._setDataArray) {
    if (_executeNumInputField != nullptr) _executeNumInputField->text(std::to_string(DefaultExecuteNum));
    run._currentSetIndex = 0;
    run._battleIndex = 0;
  } else {
    TakeReturnedBattle();
    ShowPanel();
  }
  if (_currentExecuteCountText != nullptr) _currentExecuteCountText->text(std::to_string(run._currentSetIndex));
}

void AutoBattlePrepareCtrl::TakeReturnedBattle() {
  Run& run = *_run;
  // A refusal is handled first, as such a battle has no CRC to compare. The rest of its set is
  // skipped and the run halts, but the index moves on, so pressing Start continues with the next
  // set.
  if (run.previousBattleRefusal) {
    eng::Log::Error(eng::sys::Format("BattleCRC failed: set {0}, run {1} could not start: {2}", run._currentSetIndex,
                                     run._battleIndex, *run.previousBattleRefusal));
    run.previousBattleRefusal.reset();
    run.previousBattleTrace.clear();
    run._battleTraces = {};
    run._battleIndex = 0;
    run._currentSetIndex += 1;
    _stop = true;
    return;
  }
  // The battle index is 0 for a set's first run and 1 for its second; the clamp keeps the access
  // within the two entries.
  const size_t index = static_cast<size_t>(std::clamp(run._battleIndex, 0, 1));
  run._battleCRCs[index] = run.previousBattleCRC;
  run._battleTraces[index] = std::move(run.previousBattleTrace);
  run.previousBattleTrace.clear();
  // The handed-over result is cleared once taken, so it cannot be mistaken for that of the next
  // battle.
  run.previousBattleCRC = 0;
  run._battleIndex += 1;
  // After the first run the index is 1 and there is nothing to compare yet; the second run brings
  // it to 2 and goes on below.
  if (run._battleIndex < 2) return;
  // Only the first run's CRC is accumulated, once per set, whether or not the second one matches.
  run._currentCRC += run._battleCRCs[0];
  if (run._battleCRCs[0] == run._battleCRCs[1]) {
    eng::Log::Info(eng::sys::Format("BattleCRC OK:{0}, Accumulated:{1}", run._battleCRCs[0], run._currentCRC));
  } else {
    run.firstDifference = FirstDifference(run._battleTraces[0], run._battleTraces[1]);
    eng::Log::Error(
        eng::sys::Format("BattleCRC mismatch: first run {0}, second run {1}, Accumulated:{2}; traces part at {3}",
                         run._battleCRCs[0], run._battleCRCs[1], run._currentCRC, run.firstDifference));
    // A mismatch halts the automatic run with its result on screen; the set still counts as done
    // below.
    _stop = true;
  }
  run._battleTraces = {};
  run._currentSetIndex += 1;
  run._battleIndex = 0;
}

void AutoBattlePrepareCtrl::ShowPanel() {
  const Run& run = *_run;
  if (_executeNumInputField != nullptr && run._setDataArray) {
    _executeNumInputField->text(std::to_string(run._setDataArray->size()));
  }
  if (_parameterRandomSeedInputField != nullptr) {
    // Shows the seed actually used, so one drawn at random can be read off and typed in again to
    // repeat the run.
    _parameterRandomSeedInputField->text(std::to_string(run._parameterRandomSeed));
  }
  if (_battleRandomSeedInputField != nullptr) _battleRandomSeedInputField->text(std::to_string(run._battleRandomSeed));
  if (_verboseLogToggle != nullptr) _verboseLogToggle->isOn(run._battleLog);
  if (_crcValueText != nullptr) _crcValueText->text(std::to_string(run._currentCRC));
}

void AutoBattlePrepareCtrl::Update() {
  if (sceneState() != SceneState::Started || _stop) return;
  const Run& run = *_run;
  // Nothing starts by itself before the first press of Start or after the last set.
  if (!run._setDataArray || run._currentSetIndex >= static_cast<int32_t>(run._setDataArray->size())) return;
  _gotoNextTimer += eng::Time::deltaTime();
  // This wait is the time in which Stop can still halt the run before the next battle.
  if (_gotoNextTimer < GotoNextWaitTime) return;
  OnClickBattleStart();
  _stop = true;
}

void AutoBattlePrepareCtrl::OnClickBattleStop() {
  // Only the automatic start is halted; the run is kept, and Start resumes it at the current set
  // and battle.
  _stop = true;
  _gotoNextTimer = 0.f;
}

void AutoBattlePrepareCtrl::OnClickBattleStart() {
  Run& run = *_run;
  // A finished run is replaced by a new one from the panel.
  const bool finished = run._setDataArray && run._currentSetIndex >= static_cast<int32_t>(run._setDataArray->size());
  // An unfinished run goes on with its drawn sets, and the fields on the panel are not read again.
  if ((!run._setDataArray || finished) && !SetupSetData()) return;
  const SetData& set = (*run._setDataArray)[static_cast<size_t>(run._currentSetIndex)];
  Battle::BattleCtrl::StartParam& param = Battle::BattleCtrl::startParam();
  param._playerDraonDataArray = {set.playerDragon};
  param._playerRod = MakeRod(set.playerRod);
  param._enemyDragonDataArray = set.enemyDragons;
  param._enemyRod = MakeRod(set.enemyRod);
  param._autoBattle = true;
  // Both runs of a set, and every set of the run, get the same battle seed. Nothing here depends
  // on the battle index, as the comparison requires.
  param._randomSeed = run._battleRandomSeed;
  param._sceneCaller = Battle::BattleSceneCaller::AutoBattlePrepare;
  param._playerCharaID = AppPath::ShortFilename_PlayerCharaSPA(Sex::Male);
  param._enemyCharaID = AppPath::ShortFilename_PlayerCharaSPA(Sex::Female);
  param._battleRandomLog = run._battleLog;
  eng::Log::Info("PlayerDragonRandomSeed:" + std::to_string(set.playerDragonSeed));
  for (size_t i = 0; i < set.enemyDragonSeeds.size(); ++i) {
    eng::Log::Info(eng::sys::Format("EnemyDragonRandomSeed[{0}]:{1}", i, set.enemyDragonSeeds[i]));
  }
  _stop = true;
  if (SceneSystem* system = SceneSystem::instance()) system->ChangeScene(SceneName::Battle);
}

bool AutoBattlePrepareCtrl::SetupSetData() {
  Run& run = *_run;
  // The old run is discarded before the count is checked, so a bad count also loses the finished
  // run's results.
  run = Run();
  const std::optional<int32_t> count = ParseInt(FieldText(_executeNumInputField));
  if (!count || *count < 1 || *count > ExecuteNumMax) {
    eng::Log::Warning("[AutoBattlePrepareCtrl.SetupSetData] the execute count is not a count of 1 to " +
                      std::to_string(ExecuteNumMax));
    return false;
  }
  run._battleLog = _verboseLogToggle != nullptr && _verboseLogToggle->isOn();
  // An empty or unreadable seed becomes 0, and 0 asks for a random one below.
  run._parameterRandomSeed = ParseInt(FieldText(_parameterRandomSeedInputField)).value_or(0);
  run._battleRandomSeed = ParseInt(FieldText(_battleRandomSeedInputField)).value_or(0);
  for (int32_t* seed : {&run._parameterRandomSeed, &run._battleRandomSeed}) {
    // Drawn from 1 up, so the result is not the 0 that means unset. This must happen before the
    // generator is seeded for the sets.
    if (*seed == 0) *seed = eng::Random::Range(1, std::numeric_limits<int32_t>::max());
  }
  eng::Log::Info("DragonParamterRandomSeed:" + std::to_string(run._parameterRandomSeed));
  run._setDataArray = SetupSetData(*count, run._parameterRandomSeed);
  return true;
}

std::vector<AutoBattlePrepareCtrl::SetData> AutoBattlePrepareCtrl::SetupSetData(int32_t count, int32_t seed) {
  std::vector<MasterEnum::Rod> rods;
  // The default id is left out, so a drawn rod is a real one unless the table has no other rows.
  for (const auto& row : MasterData::Rod::recoards()) {
    if (row.id() != MasterEnum::Rod{}) rods.push_back(row.id());
  }
  const auto drawRod = [&rods]() {
    if (rods.empty()) return MasterEnum::Rod{};
    return rods[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(rods.size())))];
  };
  // From here on the order of draws is part of the result: swapping the two rod draws, for
  // example, would give other sets for the same seed.
  eng::Random::InitState(seed);
  // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
  std::vector<SetData> sets(static_cast<size_t>(std::max(count, 0)));
  for (SetData& set : sets) {
    set.playerDragonSeed = CurrentSeed();
    set.playerDragon = DragonData::CreateRandom(set.playerDragonSeed);
    // The upper bound is exclusive, as drawRod's index also relies on, so a set has one or two
    // enemies.
    const int32_t enemies = eng::Random::Range(1, 3);
    for (int32_t i = 0; i < enemies; ++i) {
      set.enemyDragonSeeds.push_back(CurrentSeed());
      set.enemyDragons.push_back(DragonData::CreateRandom(set.enemyDragonSeeds.back()));
    }
    set.playerRod = drawRod();
    set.enemyRod = drawRod();
  }
  return sets;
}

// Only stores the result; the comparison waits until the prepare scene starts again.
void AutoBattlePrepareCtrl::ReceiveBattle(uint32_t crc, std::vector<std::string> trace) {
  _run->previousBattleCRC = crc;
  _run->previousBattleTrace = std::move(trace);
}

void AutoBattlePrepareCtrl::ReceiveRefusedBattle(std::string reason) {
  _run->previousBattleRefusal = std::move(reason);
}

std::string AutoBattlePrepareCtrl::FirstDifference(const std::vector<std::string>& a,
                                                   const std::vector<std::string>& b) {
  // From the fight's first state line on, without the leading tick: the opening's entrances come in a
  // shared-generator order and at frame-dependent ticks that may differ without the fight differing.
  const auto fight = [](const std::vector<std::string>& trace) {
    // The views point into the caller's traces, which outlive them, so no line is copied until a
    // difference is reported.
    std::vector<std::string_view> lines;
    bool started = false;
    for (const std::string& line : trace) {
      const size_t space = line.find(' ');
      // Cuts the text up to the first space: "12 state idle" becomes "state idle", which begins
      // the fight. A trace with no such line yields an empty list.
      const std::string_view body =
          space == std::string::npos ? std::string_view(line) : std::string_view(line).substr(space + 1);
      started = started || body.starts_with("state ");
      if (started) lines.push_back(body);
    }
    return lines;
  };
  const std::vector<std::string_view> left = fight(a);
  const std::vector<std::string_view> right = fight(b);
  const size_t n = std::max(left.size(), right.size());
  for (size_t i = 0; i < n; ++i) {
    // A trace that ends early is padded with "(end)", so extra lines in the longer one count as a
    // difference.
    const std::string_view l = i < left.size() ? left[i] : std::string_view("(end)");
    const std::string_view r = i < right.size() ? right[i] : std::string_view("(end)");
    // The number counts from 1 at the fight's first state line, so it is not the line's place in
    // the full trace.
    if (l != r) return eng::sys::Format("fight line {0}: {1} | {2}", i + 1, std::string(l), std::string(r));
  }
  // Empty when the fights read the same, which can happen even though their CRCs differ.
  return {};
}

}  // namespace AutoBattlePrepare
