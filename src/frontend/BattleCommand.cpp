#include "frontend/BattleCommand.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "battle/BattleRunner.h"
#include "battle/view/BattleEffectLengths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "foundation/Language.h"
#include "foundation/LocalizeTextHelper.h"
#include "frontend/BattleTextView.h"
#include "masterdata/MasterDataExtension.h"
#include "services/JsonFile.h"

namespace {
using Battle::BattleRunner;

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
  bool team = false;
  bool show = false;
  bool human = false;
  bool verbose = false;
  std::vector<BattleRunner::Input> inputs;
  std::string error;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    int64_t n = 0;
    if (a == "--help" || a == "-h") {
      out << Usage();
      return 0;
    } else if (a == "--verbose") {
      verbose = true;
    } else if (a == "--team") {
      team = true;
    } else if (a == "--trace") {
      spec.trace = true;
    } else if (a == "--show") {
      show = true;
    } else if (a == "--human") {
      human = true;
    } else if (!hasValue) {
      err << "battle: unknown option or missing value: " << a << '\n' << Usage();
      return 2;
    } else if (a == "--left") {
      left = args[++i];
    } else if (a == "--right") {
      right = args[++i];
    } else if (a == "--start") {
      startFile = args[++i];
    } else if (a == "--assets") {
      assets = args[++i];
    } else if (a == "--input") {
      if (!BattleRunner::ParseInput(args[++i], inputs.emplace_back(), error)) {
        err << "battle: " << error << '\n';
        return 2;
      }
    } else if (a == "--frames") {
      if (!BattleRunner::ParseFramePattern(args[++i], spec.frames, error)) {
        err << "battle: " << error << '\n';
        return 2;
      }
    } else if (ParseInt(args[i + 1], INT32_MIN, INT32_MAX, n) &&
               (a == "--seed" || a == "--caller" || a == "--engine-seed" || a == "--left-rod" || a == "--right-rod")) {
      ++i;
      if (a == "--seed") seed = n;
      if (a == "--caller") caller = n;
      if (a == "--engine-seed") spec.engineSeed = static_cast<uint32_t>(n);
      if (a == "--left-rod") leftRod = n;
      if (a == "--right-rod") rightRod = n;
    } else {
      err << "battle: bad option or value: " << a << ' ' << args[i + 1] << '\n' << Usage();
      return 2;
    }
  }
  if (!startFile.empty()) {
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
    fromFile->frames = spec.frames;
    fromFile->engineSeed = spec.engineSeed;
    fromFile->trace = spec.trace;
    spec = std::move(*fromFile);
  }
  if ((left && !BattleRunner::ParseDragonList(*left, spec.left.dragons = {}, error)) ||
      (right && !BattleRunner::ParseDragonList(*right, spec.right.dragons = {}, error))) {
    err << "battle: " << error << '\n';
    return 2;
  }
  if (seed) spec.seed = static_cast<int32_t>(*seed);
  if (team) spec.teamBattle = true;
  if (human) spec.autoBattle = false;
  spec.inputs.insert(spec.inputs.end(), inputs.begin(), inputs.end());
  if (leftRod) spec.left.rod = static_cast<int32_t>(*leftRod);
  if (rightRod) spec.right.rod = static_cast<int32_t>(*rightRod);
  if (caller) {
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
  auto result = BattleRunner::Run(spec, show ? std::function<void(const Battle::BattleCtrl&)>(
                                                   [&view](const Battle::BattleCtrl& b) { view.OnFrame(b); })
                                             : std::function<void(const Battle::BattleCtrl&)>());
  out << BattleRunner::Describe(result);
  for (const std::string& line : result.trace) out << "trace " << line << '\n';
  return result.error ? 2 : 0;
}
