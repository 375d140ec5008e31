#pragma once
// Plays one battle headless from a start description: builds the dragons and the start record, feeds
// frames of a chosen pattern, applies scripted inputs by tick, and reports the outcome with a CRC32
// checksum folded once per combat tick over the fighters' state and the battle generator.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleCtrl.h"
#include "battle/BattleSceneCaller.h"
#include "battle/Side.h"
#include "engine/core/Result.h"
#include "foundation/SceneName.h"

namespace Battle {

class BattleRunner {
 public:
  struct DragonSpec {
    enum class Source : int32_t { Enemy, Random, Dictionary };
    Source source = Source::Enemy;
    int32_t id = 0;          // the enemy row, or the random seed
    std::string dictionary;  // the dictionary form as JSON text (a PvP team member)
  };
  struct SideSpec {
    std::vector<DragonSpec> dragons;
    int32_t rod = 0;  // 0: no breeder
    std::optional<std::string> chara;
  };
  // A player's input. A pause stops the combat ticks, so the inputs after it (its yes, a retire) are
  // given the same tick and follow in the next frames.
  struct Input {
    enum class Kind : int32_t { Special, RodBurst, Pause, Yes, Retire, Speed };
    int64_t tick = 0;  // applied after the combat tick of this number
    Kind kind = Kind::Special;
    int32_t slot = 0;  // the special's slot, 0 … 2
  };
  struct FramePattern {
    enum class Kind : int32_t { Fixed, Jitter, List };
    Kind kind = Kind::Fixed;
    float milliseconds = 16.f;
    uint32_t jitterSeed = 1;
    std::vector<float> list;
  };
  struct Spec {
    SideSpec left;
    SideSpec right;
    BattleSceneCaller caller = BattleSceneCaller::AutoBattlePrepare;
    bool teamBattle = false;
    bool autoBattle = true;
    bool skipResult = false;
    Side localPlayerSide = Side::Left;
    int32_t seed = 1;
    uint32_t engineSeed = 1;
    FramePattern frames;
    std::vector<Input> inputs;
    bool trace = false;
    int64_t maxFrames = 2'000'000;
    // The screen's views, when something shows the battle; they never change its course.
    std::vector<IBattleView*> views;
    // Scaled seconds the round-start effect plays (the start record's length; 0 waits for none).
    float roundStartEffectSeconds = 0.f;
  };
  struct Round {
    int32_t winner = -1;
    int32_t looser = -1;
    BattleCtrl::RoundFinishCause cause = BattleCtrl::RoundFinishCause::None;
    int32_t leftHP = 0;
    int32_t rightHP = 0;
    int32_t leftDamage = 0;
    int32_t rightDamage = 0;
  };
  struct Result {
    std::optional<std::string> error;  // a start that could not be fought, and why
    std::vector<Round> rounds;
    BattleCtrl::CombatResult result = BattleCtrl::CombatResult::Lose;
    SceneName nextScene = SceneName::None;
    bool ended = false;
    int32_t seed = 0;
    int64_t frames = 0;
    int64_t ticks = 0;
    int64_t combatTicks = 0;
    int64_t stoppedTicks = 0;
    int64_t draws = 0;
    uint32_t generator[4] = {0, 0, 0, 0};
    uint32_t checksum = 0;
    std::vector<std::string> trace;
  };

  // A start description from its JSON document (see the README's battle line); a failure names what is wrong.
  static eng::Result<Spec> FromJson(const nlohmann::json& doc);
  // "enemy:3", "random:42" (comma-separated in a list).
  static eng::Result<std::vector<DragonSpec>> ParseDragonList(const std::string& text);
  // "MILLISECONDS", "jitter" or "list:MS,MS,…".
  static eng::Result<FramePattern> ParseFramePattern(const std::string& text);
  // "TICK:special:SLOT", "TICK:rodburst", "TICK:pause", "TICK:yes", "TICK:retire", "TICK:speed".
  static eng::Result<Input> ParseInput(const std::string& text);

  // Master data must be loaded. `onFrame` is called after every frame (the text view).
  static Result Run(const Spec& spec, const std::function<void(const BattleCtrl&)>& onFrame = {});
  // One line per field, for the command line.
  static std::string Describe(const Result& result);
};

}  // namespace Battle
