/*
 * Turns a start description, given as JSON or short texts, into a Spec and plays it to a Result.
 * The parsing functions report bad input as a failure text. Run copies the Spec into the start
 * record that BattleCtrl shares statically, builds the battle and drives it frame by frame. On
 * each tick a view folds the checksum, notes a newly finished round and then feeds the inputs that
 * are due. Describe prints the Result.
 */
#include "battle/BattleRunner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/BattleChecksum.h"
#include "battle/HumanOperator.h"
#include "engine/codec/JsonReader.h"
#include "engine/random/Random.h"
#include "engine/sys/Format.h"
#include "foundation/BattleRandom.h"
#include "foundation/Xorshift.h"
#include "masterdata/Enemy.h"
#include "savedata/DragonData.h"
#include "savedata/Inventory.h"

namespace Battle {
namespace {

// A dictionary comes from a start record that has passed the reader already.
constexpr eng::codec::JsonReader::Limits kDictionaryLimits{1u << 20, 64};
using nlohmann::json;

// Folds the state of one combat tick into the checksum without allocating.
class ChecksumFolder final : public IBattleView {
 public:
  // Sorts its own copy of the inputs by tick. The sort must be stable: 300:pause followed by
  // 300:retire has to stay in that order. The result is held by reference and must outlive this
  // object.
  ChecksumFolder(const BattleRunner::Spec& spec, BattleRunner::Result& result) : _inputs(spec.inputs), _result(result) {
    std::stable_sort(_inputs.begin(), _inputs.end(),
                     [](const BattleRunner::Input& a, const BattleRunner::Input& b) { return a.tick < b.tick; });
  }

  // The battle whose ticks it hears; the inputs due after a tick are applied to it.
  void Attach(BattleCtrl& battle) { _battle = &battle; }

  // The checksum takes in the tick's state before the inputs due at it change the battle, so an
  // input of tick 300 first shows in a later fold. The argument is const while applying inputs
  // needs a mutable battle, hence the attached pointer, which must be set before the first tick.
  void OnTick(const BattleCtrl& /*ticked*/) override {
    BattleCtrl& battle = *_battle;
    checksum.OnTick(battle);
    // Compares with the previous tick's phase so that a round is recorded once, on entering
    // FinishEffect, however many ticks the phase lasts.
    if (battle.sequence() == BattleSequence::FinishEffect && _lastSequence != BattleSequence::FinishEffect) {
      RecordRound(battle);
    }
    _lastSequence = battle.sequence();
    ApplyDue(battle);
  }

  // The inputs due by now, after a tick and before each frame; one that pauses holds the rest until
  // the next frame.
  void ApplyDue(BattleCtrl& battle) {
    // The index moves on before the input is applied, so no input is applied twice. With speed
    // inputs at 100, 100 and 250 and a count of 100, two are applied and the third waits.
    while (_nextInput < _inputs.size() && _inputs[_nextInput].tick <= battle.combatTickCount()) {
      const BattleRunner::Input& input = _inputs[_nextInput++];
      Apply(battle, input);
      // Asks the battle as well as the input: if the pause did not take effect, the remaining due
      // inputs still follow at once.
      if (input.kind == BattleRunner::Input::Kind::Pause && battle.pause()) return;
    }
  }

  BattleChecksum checksum;

 private:
  void RecordRound(BattleCtrl& battle) {
    BattleRunner::Round round;
    round.winner = battle.roundWinnerIndex();
    round.looser = battle.roundLooserIndex();
    round.cause = battle.roundFinishCause();
    round.leftHP = static_cast<int32_t>(battle.GetDragonCtrl(0).status().HP());
    round.rightHP = static_cast<int32_t>(battle.GetDragonCtrl(1).status().HP());
    round.leftDamage = battle.GetDragonCtrl(0).roundReceivedDamage;
    round.rightDamage = battle.GetDragonCtrl(1).roundReceivedDamage;
    _result.rounds.push_back(round);
  }

  static void Apply(BattleCtrl& battle, const BattleRunner::Input& input) {
    switch (input.kind) {
      case BattleRunner::Input::Kind::Special:
        if (HumanOperator* human = battle.humanOperator()) human->TapSpecial(input.slot);
        break;
      case BattleRunner::Input::Kind::RodBurst: battle.OnClickRodBurstButton(); break;
      case BattleRunner::Input::Kind::Pause: battle.OnClickPauseButton(); break;
      case BattleRunner::Input::Kind::Yes: battle.ResumeFromPause(); break;
      case BattleRunner::Input::Kind::Retire:
        // The pause dialog's No and the confirmation's Yes; without a pause, the retire alone.
        battle.Retire();
        battle.ResumeFromPause();
        break;
      case BattleRunner::Input::Kind::Speed: battle.OnClickGameSpeedButton(); break;
    }
  }

  std::vector<BattleRunner::Input> _inputs;
  BattleCtrl* _battle = nullptr;
  BattleRunner::Result& _result;
  BattleSequence _lastSequence = BattleSequence::Initial;
  size_t _nextInput = 0;
};

// Gives the length of the next frame. It refers to the pattern, which must outlive it, and draws
// jitter from its own generator, so the battle's random sequence is left alone.
class FrameSource {
 public:
  explicit FrameSource(const BattleRunner::FramePattern& p) : _p(p), _rnd(p.jitterSeed) {}
  // Returns seconds: a Fixed 16 gives 0.016 and a jitter draw of 25000 gives 0.025. For the list
  // 10, 20 the calls return 0.01, 0.02, 0.01, since the index wraps around.
  float NextSeconds() {
    switch (_p.kind) {
      case BattleRunner::FramePattern::Kind::Fixed: return _p.milliseconds / 1000.f;
      case BattleRunner::FramePattern::Kind::Jitter: return static_cast<float>(_rnd.Next(5000, 40000)) / 1e6f;
      case BattleRunner::FramePattern::Kind::List:
        // Keeps the modulo below from dividing by zero; ParseFramePattern refuses an empty list,
        // but a Spec can be filled directly.
        if (_p.list.empty()) return 0.016f;
        return _p.list[_i++ % _p.list.size()] / 1000.f;
    }
    return 0.016f;
  }

 private:
  const BattleRunner::FramePattern& _p;
  Xorshift _rnd;
  size_t _i = 0;
};

// Returns null on failure. The enemy and dictionary cases set the error text; should a DragonData
// factory give null, the text stays empty and FillSide supplies a general one.
std::shared_ptr<DragonData> MakeDragon(const BattleRunner::DragonSpec& spec, std::string& error) {
  switch (spec.source) {
    case BattleRunner::DragonSpec::Source::Enemy: {
      const MasterData::Enemy* row = MasterData::Enemy::Select(static_cast<MasterEnum::Enemy>(spec.id));
      // Id 0 is refused even if a row has it; it is also the default of a DragonSpec.
      if (row == nullptr || spec.id == 0) {
        error = "unknown enemy id " + std::to_string(spec.id);
        return nullptr;
      }
      return DragonData::CreateFromEnemy(*row);
    }
    case BattleRunner::DragonSpec::Source::Random: return DragonData::CreateRandom(spec.id);
    case BattleRunner::DragonSpec::Source::Dictionary: {
      auto dict = eng::codec::JsonReader::Parse(spec.dictionary, "a dragon dictionary", kDictionaryLimits);
      if (!dict || !dict->is_object()) {
        error = "a dragon dictionary is not a JSON object";
        return nullptr;
      }
      return DragonData::FromDictionary(nlohmann::ordered_json(*dict));
    }
  }
  return nullptr;
}

// Writes straight into the start record's members. The array is indexed, not grown, so it must
// already have a slot for each dragon of the side. On failure the earlier slots stay filled, which
// is why Run clears the record before returning the error.
bool FillSide(const BattleRunner::SideSpec& side, std::vector<std::shared_ptr<DragonData>>& array,
              std::shared_ptr<Inventory::Rod>& rod, std::optional<std::string>& chara, std::string& error) {
  if (side.dragons.size() > static_cast<size_t>(BattleCtrl::DragonMaxNum)) {
    error = "a side has more than 5 dragons";
    return false;
  }
  for (size_t i = 0; i < side.dragons.size(); ++i) {
    array[i] = MakeDragon(side.dragons[i], error);
    if (array[i] == nullptr) {
      if (error.empty()) error = "a dragon could not be made";
      return false;
    }
  }
  if (side.rod != 0) rod = Inventory::Rod::Create(static_cast<MasterEnum::Rod>(side.rod));
  chara = side.chara;
  return true;
}

// Absent keys keep their defaults, so an empty object is a side without dragons, rod or chara. The
// first problem ends the reading, and FromJson then drops the half-filled Spec.
bool ReadSide(const json& j, BattleRunner::SideSpec& side, std::string& error) {
  if (!j.is_object()) {
    error = "a side must be an object";
    return false;
  }
  if (auto d = j.find("dragons"); d != j.end()) {
    if (!d->is_array()) {
      error = "\"dragons\" must be a list";
      return false;
    }
    for (const json& e : *d) {
      BattleRunner::DragonSpec spec;
      // The keys are tried in the order enemy, random, dictionary, and the first with a fitting
      // value decides. This branch sets no source because Enemy is the default.
      if (e.is_object() && e.contains("enemy") && e["enemy"].is_number_integer()) {
        spec.id = e["enemy"].get<int32_t>();
      } else if (e.is_object() && e.contains("random") && e["random"].is_number_integer()) {
        spec.source = BattleRunner::DragonSpec::Source::Random;
        spec.id = e["random"].get<int32_t>();
      } else if (e.is_object() && e.contains("dictionary") && e["dictionary"].is_object()) {
        spec.source = BattleRunner::DragonSpec::Source::Dictionary;
        spec.dictionary = e["dictionary"].dump();
      } else {
        error = "a dragon must be {\"enemy\": id}, {\"random\": seed} or {\"dictionary\": {...}}";
        return false;
      }
      side.dragons.push_back(std::move(spec));
    }
  }
  if (auto r = j.find("rod"); r != j.end()) {
    if (!r->is_number_integer()) {
      error = "\"rod\" must be an id";
      return false;
    }
    side.rod = r->get<int32_t>();
  }
  if (auto c = j.find("chara"); c != j.end() && c->is_string()) side.chara = c->get<std::string>();
  return true;
}

const char* CauseName(BattleCtrl::RoundFinishCause cause) {
  switch (cause) {
    case BattleCtrl::RoundFinishCause::Defeat: return "Defeat";
    case BattleCtrl::RoundFinishCause::Retire: return "Retire";
    case BattleCtrl::RoundFinishCause::Timeup: return "Timeup";
    default: return "None";
  }
}
}  // namespace

// Splits at commas, then at the first colon: enemy:3,random:42 gives two specs with ids 3 and 42.
// An empty text gives an empty list, but an empty item between two commas fails.
eng::Result<std::vector<BattleRunner::DragonSpec>> BattleRunner::ParseDragonList(const std::string& text) {
  std::vector<DragonSpec> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const size_t colon = item.find(':');
    // Without a colon substr takes the whole item, so a bare enemy passes as a kind and then fails
    // in stoi on the empty number.
    const std::string kind = item.substr(0, colon);
    DragonSpec spec;
    if (kind == "enemy") {
      spec.source = DragonSpec::Source::Enemy;
    } else if (kind == "random") {
      spec.source = DragonSpec::Source::Random;
    } else {
      return eng::Failure{"a dragon is enemy:ID or random:SEED, not \"" + item + "\""};
    }
    try {
      size_t used = 0;
      const std::string number = colon == std::string::npos ? "" : item.substr(colon + 1);
      spec.id = std::stoi(number, &used);
      // stoi stops at the first character that is not part of the number: for 3x it returns 3 with
      // used at 1 of 2. The throw leads to the same message as an unreadable number.
      if (used != number.size()) throw std::invalid_argument(number);
    } catch (const std::exception&) {
      return eng::Failure{"a dragon is enemy:ID or random:SEED, not \"" + item + "\""};
    }
    out.push_back(spec);
  }
  return out;
}

eng::Result<BattleRunner::FramePattern> BattleRunner::ParseFramePattern(const std::string& text) {
  FramePattern out;
  if (text == "jitter") {
    out.kind = FramePattern::Kind::Jitter;
    return out;
  }
  try {
    if (text.rfind("list:", 0) == 0) {
      out.kind = FramePattern::Kind::List;
      std::stringstream in(text.substr(5));
      std::string item;
      while (std::getline(in, item, ',')) out.list.push_back(std::stof(item));
      if (out.list.empty()) throw std::invalid_argument(text);
    } else {
      out.kind = FramePattern::Kind::Fixed;
      out.milliseconds = std::stof(text);
    }
  } catch (const std::exception&) {
    return eng::Failure{"frames are MILLISECONDS, jitter or list:MS,MS,…; not \"" + text + "\""};
  }
  // Written as a negated range so that NaN, which stof can return and which fails these
  // comparisons, counts as bad. 0 is refused, 1000 is allowed.
  const auto bad = [](float ms) { return !(ms > 0.f && ms <= 1000.f); };
  // For a list, milliseconds still holds the default 16, which passes, so one test serves both
  // kinds.
  if (bad(out.milliseconds) || std::any_of(out.list.begin(), out.list.end(), bad)) {
    return eng::Failure{"a frame lasts more than 0 and at most 1000 ms"};
  }
  return out;
}

eng::Result<BattleRunner::Input> BattleRunner::ParseInput(const std::string& text) {
  static constexpr std::pair<const char*, Input::Kind> kKinds[] = {
      {"special", Input::Kind::Special}, {"rodburst", Input::Kind::RodBurst}, {"pause", Input::Kind::Pause},
      {"yes", Input::Kind::Yes},         {"retire", Input::Kind::Retire},     {"speed", Input::Kind::Speed}};
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  // The whole text must be a number within the bounds, so 12a and an empty part fail. v may have
  // been written even when the answer is false.
  const auto number = [](const std::string& t, int64_t low, int64_t high, int64_t& v) {
    try {
      size_t used = 0;
      v = std::stoll(t, &used);
      return used == t.size() && v >= low && v <= high;
    } catch (const std::exception&) {
      return false;
    }
  };
  const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const auto& k) { return parts.size() >= 2 && parts[1] == k.first; });
  int64_t tick = 0;
  int64_t slot = 0;
  const bool special = kind != std::end(kKinds) && kind->second == Input::Kind::Special;
  // The order of the tests guards the indexing: a found kind proves that parts 0 and 1 exist, and
  // the count is checked before part 2 is read.
  if (kind == std::end(kKinds) || !number(parts[0], 0, INT32_MAX, tick) || parts.size() != (special ? 3u : 2u) ||
      (special && !number(parts[2], 0, SpecialCtrl::SpecialMaxNum - 1, slot))) {
    return eng::Failure{"an input is TICK:special:0-2 or TICK:rodburst|pause|yes|retire|speed, not \"" + text + "\""};
  }
  return Input{tick, kind->second, static_cast<int32_t>(slot)};
}

// Fields without a key here, such as engineSeed, frames, trace and maxFrames, keep their defaults
// for the caller to change. This checks the form of the record; whether it can be fought is asked
// in Run, through BattleCtrl::Validate.
eng::Result<BattleRunner::Spec> BattleRunner::FromJson(const json& j) {
  if (!j.is_object()) return eng::Failure{"the start record is not a JSON object"};
  std::string error;
  Spec spec;
  if (!ReadSide(j.value("left", json::object()), spec.left, error)) return eng::Failure{error};
  if (!ReadSide(j.value("right", json::object()), spec.right, error)) return eng::Failure{error};
  const auto integer = [&](const char* key, auto& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) {
      error = std::string("\"") + key + "\" must be an integer";
      return false;
    }
    out = it->get<std::remove_reference_t<decltype(out)>>();
    return true;
  };
  const auto boolean = [&](const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) {
      error = std::string("\"") + key + "\" must be true or false";
      return false;
    }
    out = it->get<bool>();
    return true;
  };
  // Read as a plain integer so that the range is checked before the cast to the enum; -1 and 6 are
  // refused.
  int32_t caller = static_cast<int32_t>(spec.caller);
  if (!integer("seed", spec.seed) || !integer("caller", caller) || !boolean("team", spec.teamBattle) ||
      !boolean("auto", spec.autoBattle) || !boolean("skipResult", spec.skipResult)) {
    return eng::Failure{error};
  }
  if (caller < 0 || caller > static_cast<int32_t>(BattleSceneCaller::AutoBattlePrepare)) {
    error = "\"caller\" must be 0 … 5";
    return eng::Failure{error};
  }
  spec.caller = static_cast<BattleSceneCaller>(caller);
  if (auto inputs = j.find("inputs"); inputs != j.end()) {
    if (!inputs->is_array()) {
      error = "\"inputs\" must be a list";
      return eng::Failure{error};
    }
    for (const json& e : *inputs) {
      if (!e.is_string()) return eng::Failure{"an input is a text such as \"300:special:0\""};
      auto input = ParseInput(e.get<std::string>());
      if (!input) return eng::Failure{input.error()};
      spec.inputs.push_back(*input);
    }
  }
  return spec;
}

// The start record is one shared object, so two runs must not overlap. It is cleared before each
// return, so this battle's dragons do not stay in it for the next.
BattleRunner::Result BattleRunner::Run(const Spec& spec, const std::function<void(const BattleCtrl&)>& onFrame) {
  Result result;
  eng::Random::InitState(static_cast<int32_t>(spec.engineSeed));
  BattleCtrl::StartParam& param = BattleCtrl::startParam();
  param.Clear();
  std::string error;
  if (!FillSide(spec.left, param._playerDraonDataArray, param._playerRod, param._playerCharaID, error) ||
      !FillSide(spec.right, param._enemyDragonDataArray, param._enemyRod, param._enemyCharaID, error)) {
    result.error = error;
    param.Clear();
    return result;
  }
  param._sceneCaller = spec.caller;
  param._teamBattle = spec.teamBattle;
  param._autoBattle = spec.autoBattle;
  param._skipResult = spec.skipResult;
  param._roundStartEffectSeconds = spec.roundStartEffectSeconds;
  param._localPlayerSide = spec.localPlayerSide;
  param._randomSeed = spec.seed;
  if (auto invalid = BattleCtrl::Validate(param)) {
    result.error = *invalid;
    param.Clear();
    return result;
  }

  // The constructor takes no arguments, so the start record must be complete and validated by now.
  auto battle = std::make_unique<BattleCtrl>();
  result.seed = param._randomSeed;
  battle->trace.enabled = spec.trace;
  ChecksumFolder folder(spec, result);
  folder.Attach(*battle);
  battle->AddView(&folder);
  for (IBattleView* view : spec.views) battle->AddView(view);
  FrameSource frames(spec.frames);
  // The limit stops a battle that does not finish: by default 2,000,000 frames of 16 ms, which is
  // 32,000 seconds of frame time.
  while (!battle->ended() && result.frames < spec.maxFrames) {
    // Needed besides the call in OnTick: it applies inputs of tick 0 before the first frame, and
    // those held back by a pause, while no combat tick comes to deliver them. It also precedes the
    // reading of timeScale, so a speed input can count for this frame.
    folder.ApplyDue(*battle);
    battle->FrameUpdate(frames.NextSeconds() * battle->timeScale());
    ++result.frames;
    if (onFrame) onFrame(*battle);
  }
  result.ended = battle->ended();
  result.result = battle->result();
  result.nextScene = battle->ended() ? battle->nextScene() : battle->GotoNextScene();
  result.ticks = battle->tickCount();
  result.combatTicks = battle->combatTickCount();
  result.stoppedTicks = battle->stoppedTickCount();
  result.draws = BattleRandom::drawCount();
  const Xorshift& g = BattleRandom::generator();
  result.generator[0] = g.x;
  result.generator[1] = g.y;
  result.generator[2] = g.z;
  result.generator[3] = g.w;
  result.checksum = folder.checksum.crc();
  result.trace = std::move(battle->trace.lines);
  // The battle was given a pointer to folder, so it is destroyed while folder still exists, and
  // after its counters and trace have been taken.
  battle.reset();
  param.Clear();
  return result;
}

// A refused battle gives one line, since Run leaves the other fields of such a result at their
// defaults.
std::string BattleRunner::Describe(const Result& r) {
  if (r.error) return "battle refused: " + *r.error + "\n";
  std::string out;
  for (size_t i = 0; i < r.rounds.size(); ++i) {
    const Round& round = r.rounds[i];
    out += eng::sys::Format("round {0}: winner {1}, loser {2}, cause {3}, HP {4}/{5}, damage {6}/{7}\n", i + 1,
                            round.winner == 0 ? "left" : "right", round.looser == 0 ? "left" : "right",
                            CauseName(round.cause), round.leftHP, round.rightHP, round.leftDamage, round.rightDamage);
  }
  out += eng::sys::Format("result: {0}\n", r.result == BattleCtrl::CombatResult::Win    ? "Win"
                                           : r.result == BattleCtrl::CombatResult::Lose ? "Lose"
                                                                                        : "Draw");
  out += eng::sys::Format("next scene: {0}\n", SceneNameText(r.nextScene));
  out += eng::sys::Format("seed: {0}\nframes: {1}\nticks: {2} (combat {3}, time stopped {4})\n", r.seed, r.frames,
                          r.ticks, r.combatTicks, r.stoppedTicks);
  out += eng::sys::Format("battle draws: {0}\ngenerator: ({1}, {2}, {3}, {4})\n", r.draws, r.generator[0],
                          r.generator[1], r.generator[2], r.generator[3]);
  char crc[16];
  // Zero-padded to eight digits, so 0x1a2b prints as 00001a2b; with the terminator that takes 9 of
  // the 16 bytes.
  std::snprintf(crc, sizeof crc, "%08x", r.checksum);
  out += std::string("checksum: ") + crc + "\n";
  if (!r.ended) out += "the battle did not end within the frame limit\n";
  return out;
}

}  // namespace Battle
