/*
 * Turns the arguments of the battle command into a runner specification, plays the battle and
 * prints the outcome. Options go partly straight into the specification and partly into locals,
 * because a start record read afterwards replaces the specification as a whole. The locals are
 * then laid over it, so an explicit option wins over the record. Logging, assets, texts and master
 * data are set up only once the specification is complete, just before the run.
 */
#include "frontend/BattleCommand.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "battle/BattleRunner.h"
#include "battle/view/BattleEffectLengths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "frontend/BattleTextView.h"
#include "frontend/OptionParser.h"
#include "masterdata/MasterDataExtension.h"
#include "services/JsonFile.h"

namespace {
using Battle::BattleRunner;

// Accepts the text only as a whole: std::stoll stops at the first character it can't use, so "12x"
// converts to 12 with two characters used out of three and is refused. Text without a number, or
// one too large for 64 bits, makes stoll throw, which also ends as false. On failure out keeps its
// old value.
bool ParseInt(const std::string& text, int64_t low, int64_t high, int64_t& out) {
  try {
    size_t used = 0;
    const long long v = std::stoll(text, &used);
    if (used != text.size() || v < low || v > high) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The refusal's line, then the usage (the caller ends it with a line break).
std::string WithUsage(const std::string& line) {
  std::string text = line + '\n' + BattleCommand::Usage();
  // Usage() ends with a line break. Dropping it here keeps the caller's own from leaving a blank
  // line.
  text.pop_back();
  return text;
}

// A start record is a few lines; its dragons' dictionaries nest a few levels.
constexpr eng::codec::JsonReader::Limits kStartRecordLimits{1u << 20, JsonFile::DefaultMaxDepth};
}  // namespace

const char* BattleCommand::Usage() {
  return "usage: scalegrove battle [--left DRAGONS] [--right DRAGONS] [--seed N] [--start FILE.json]\n"
         "                         [--team] [--caller 0-5] [--frames MS|jitter|list:MS,…] [--engine-seed N]\n"
         "                         [--left-rod ID] [--right-rod ID] [--trace] [--show] [--assets DIR]\n"
         "                         [--human] [--input TICK:KIND[:SLOT]]… [--verbose] [--help]\n"
         "  DRAGONS: enemy:ID or random:SEED, comma-separated, fighting order\n"
         "  --human: the left side is played by hand with the scripted inputs, applied after that combat\n"
         "  tick: special:0-2, rodburst, pause, yes (after a pause), retire, speed\n";
}

int BattleCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  BattleRunner::Spec spec;
  std::string assets = "assets";
  std::string startFile;
  std::optional<std::string> left;
  std::optional<std::string> right;
  std::optional<int64_t> seed;
  std::optional<int64_t> caller;
  std::optional<int64_t> leftRod;
  std::optional<int64_t> rightRod;
  bool help = false;
  bool team = false;
  bool show = false;
  bool human = false;
  bool verbose = false;
  std::vector<BattleRunner::Input> inputs;
  // The setter holds a reference to the field, so the field must outlive the option parsing. An
  // optional field becomes engaged even by an empty value, which is how a given option is told
  // from an absent one.
  const auto text = [](auto& field) {
    return [&field](const std::string& v) -> eng::Result<> {
      field = v;
      return {};
    };
  };
  const auto integer = [](const char* name, std::function<void(int64_t)> set) {
    return [name, set = std::move(set)](const std::string& v) -> eng::Result<> {
      int64_t n = 0;
      // All whole-number options share the signed 32-bit range, so the narrowing casts further
      // down lose nothing. For --engine-seed the cast to unsigned wraps: -1 becomes 4294967295,
      // while typing 4294967295 itself is refused.
      if (!ParseInt(v, INT32_MIN, INT32_MAX, n)) {
        return eng::Failure{WithUsage(std::string("bad option or value: ") + name + ' ' + v)};
      }
      set(n);
      return {};
    };
  };
  OptionParser options({[](const std::string& a, const std::string* next) {
                          return WithUsage(next != nullptr ? "bad option or value: " + a + ' ' + *next
                                                           : "unknown option or missing value: " + a);
                        },
                        [](const std::string& a) { return WithUsage("unknown option or missing value: " + a); }});
  options.LastFlag({"--help", "-h"}, [&] { help = true; })
      .Flag({"--verbose"}, [&] { verbose = true; })
      .Flag({"--team"}, [&] { team = true; })
      .Flag({"--trace"}, [&] { spec.trace = true; })
      .Flag({"--show"}, [&] { show = true; })
      .Flag({"--human"}, [&] { human = true; })
      .Value("--left", text(left))
      .Value("--right", text(right))
      .Value("--start", text(startFile))
      .Value("--assets", text(assets))
      .Value("--input",
             [&](const std::string& v) -> eng::Result<> {
               auto input = BattleRunner::ParseInput(v);
               if (!input) return eng::Failure{input.error()};
               // Repeated --input options add up in the order given. They wait in a local list
               // because the specification may still be replaced by the start record.
               inputs.push_back(*input);
               return {};
             })
      .Value("--frames",
             [&](const std::string& v) -> eng::Result<> {
               auto frames = BattleRunner::ParseFramePattern(v);
               if (!frames) return eng::Failure{frames.error()};
               spec.frames = std::move(*frames);
               return {};
             })
      .Value("--seed", integer("--seed", [&](int64_t n) { seed = n; }))
      .Value("--caller", integer("--caller", [&](int64_t n) { caller = n; }))
      .Value("--engine-seed", integer("--engine-seed", [&](int64_t n) { spec.engineSeed = static_cast<uint32_t>(n); }))
      .Value("--left-rod", integer("--left-rod", [&](int64_t n) { leftRod = n; }))
      .Value("--right-rod", integer("--right-rod", [&](int64_t n) { rightRod = n; }));
  if (auto parsed = options.Parse(args); !parsed) {
    err << "battle: " << parsed.error() << '\n';
    return 2;
  }
  // Help is answered before the start record is read or anything is loaded, so it needs no asset
  // folder.
  if (help) {
    out << Usage();
    return 0;
  }
  if (!startFile.empty()) {
    // An empty file name counts as no start record. Otherwise the read is bounded by
    // kStartRecordLimits, and a file that can't be read or parsed ends the command with code 2.
    const auto doc = JsonFile::Read(startFile, "the start record " + startFile, kStartRecordLimits);
    if (!doc) {
      err << "battle: " << doc.error() << '\n';
      return 2;
    }
    auto fromFile = BattleRunner::FromJson(*doc);
    if (!fromFile) {
      err << "battle: " << startFile << ": " << fromFile.error() << '\n';
      return 2;
    }
    // These three options were written directly into spec while parsing, so they are copied onto
    // the record before it takes over. An option newly stored in spec has to be carried across
    // here too, or --start would silently drop it. They replace the record's values even when not
    // given on the command line.
    fromFile->frames = spec.frames;
    fromFile->engineSeed = spec.engineSeed;
    fromFile->trace = spec.trace;
    spec = std::move(*fromFile);
  }
  // Pairs each list with its side so both get the same treatment. A side without a list keeps its
  // dragons from the record or the default; a given list replaces them all but leaves the side's
  // rod alone.
  for (auto [list, side] : {std::pair{&left, &spec.left}, std::pair{&right, &spec.right}}) {
    if (!*list) continue;
    auto dragons = BattleRunner::ParseDragonList(**list);
    if (!dragons) {
      err << "battle: " << dragons.error() << '\n';
      return 2;
    }
    side->dragons = std::move(*dragons);
  }
  // Team and human can only switch their setting one way: leaving out --human doesn't turn a
  // hand-played record into an automatic one.
  if (seed) spec.seed = static_cast<int32_t>(*seed);
  if (team) spec.teamBattle = true;
  if (human) spec.autoBattle = false;
  // The scripted inputs are appended to those of the record, not put in their place.
  spec.inputs.insert(spec.inputs.end(), inputs.begin(), inputs.end());
  if (leftRod) spec.left.rod = static_cast<int32_t>(*leftRod);
  if (rightRod) spec.right.rod = static_cast<int32_t>(*rightRod);
  if (caller) {
    // The range is checked before the cast, since static_cast to the enum would let a number
    // without a scene caller through.
    if (*caller < 0 || *caller > 5) {
      err << "battle: --caller is 0 (arena) … 5 (automatic battle)\n";
      return 2;
    }
    spec.caller = static_cast<Battle::BattleSceneCaller>(*caller);
  }

  // The game's info lines only when asked for: the outcome is what this command prints.
  eng::Log::SetEnabled(false);
  eng::Log::SetVerbose(verbose);
  eng::AssetStore::instance().SetRoot(assets);
  LocalizeTextHelper::Load(Language::EN);
  MasterData::MasterDataExtension::Preprocess();
  MasterData::MasterDataExtension::ChangeMasterDataLanguages(Language::EN);
  spec.roundStartEffectSeconds = Battle::BattleEffectLengths::PlaySeconds(MasterEnum::Effect::BattleRoundStart);
  BattleTextView view(out);
  // Without --show the runner gets an empty function instead of a callback. The callback refers to
  // the local view, which lives until after the run.
  auto result = BattleRunner::Run(spec, show ? std::function<void(const Battle::BattleCtrl&)>(
                                                   [&view](const Battle::BattleCtrl& b) { view.OnFrame(b); })
                                             : std::function<void(const Battle::BattleCtrl&)>());
  out << BattleRunner::Describe(result);
  for (const std::string& line : result.trace) out << "trace " << line << '\n';
  // The description and the trace are printed before this, so a run that ended in an error still
  // shows how far it came.
  return result.error ? 2 : 0;
}
