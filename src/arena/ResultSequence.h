#pragma once
// The result scene's order of screens and where it goes afterwards: which layer each step opens, the
// follow-up episode it reserves, the contract turn it advances and the next scene with or without the
// turn banner; and what the rank-up screen celebrates (effect, medals, food limits).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/ResultStartParam.h"
#include "foundation/FoodConsumeLimit.h"
#include "foundation/MasterEnum/Effect.h"
#include "foundation/MasterEnum/Medal.h"
#include "foundation/SceneName.h"

class GameData;

namespace Result {

class ResultSequence {
 public:
  static constexpr const char* UILayer_Default = "Default";
  static constexpr const char* UILayer_Status = "Status";
  static constexpr const char* UILayer_Special = "Special";
  static constexpr const char* UILayer_Ability = "Ability";
  static constexpr const char* UILayer_RankUp = "RankUp";
  static constexpr const char* UILayer_Breeder = "Breeder";
  static constexpr const char* UILayer_End = "End";
  static constexpr int32_t kLeaveStep = 5;

  // Goes through the steps from uiStep on, each counted once: the layer the first step that applies
  // opens, "End" when the scene is to be left, empty once every step has run.
  static std::string NextLayer(const ResultCtrlStartParam& param, int32_t& uiStep);

  struct Leave {
    SceneName scene = SceneName::None;
    bool banner = false;
  };
  // Leaving the scene: reserves the follow-up episode, advances the contract turn (not after a PvP or
  // an event battle), clears the arena's start record when the next scene is not the arena, and gives
  // the next scene. After a PvP battle the game is saved with the arena's PvP flag set.
  static Leave LeaveScene(GameData& game, const ResultCtrlStartParam& param);

  // The rank-up effect of a new rank.
  static MasterEnum::Effect RankUpEffect(int32_t rank);
  // The medals the rank-up screen checks, in order.
  static std::vector<MasterEnum::Medal> RankUpMedals(const GameData& game, const ResultCtrlStartParam& param);
  // The food limits before and after the rank-up, when they differ; never after an ex-arena battle.
  static std::optional<std::pair<Garden::FoodConsumeLimit, Garden::FoodConsumeLimit>> FoodLimitChange(
      const ResultCtrlStartParam& param);
};

}  // namespace Result
