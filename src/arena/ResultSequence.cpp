/*
 * Steers the result scene by the start record that the determination has filled. NextLayer walks a
 * step counter owned by the caller and names a screen for each step that applies, until it answers
 * End. LeaveScene then lets ChooseScene settle the story side, advances the contract turn and
 * picks the arena or the garden if no scene was chosen. The remaining methods read the same record
 * for the rank-up screen.
 */
#include "arena/ResultSequence.h"

#include "arena/AreanaStartParam.h"
#include "arena/MatchMasterWrapper.h"
#include "engine/core/Log.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Episode.h"
#include "masterdata/Event.h"
#include "masterdata/EventBattle.h"
#include "savedata/DragonData.h"
#include "savedata/EventData.h"
#include "savedata/GameData.h"
#include "story/EventUtility.h"
#include "story/StorySystem.h"

namespace Result {

namespace {
using Medal = MasterEnum::Medal;

bool IsEvent(const ResultCtrlStartParam& param) {
  return param._mstWrapper && param._mstWrapper->isEvent();
}

void Reserve(MasterEnum::Episode episode, SceneName scene, bool elapseTurn) {
  if (StorySystem* story = StorySystem::instance()) story->playableEpisode().Set(episode, scene, elapseTurn, 1);
}

// The next scene chosen before the turn and the contract are looked at; none goes on to the arena.
ResultSequence::Leave ChooseScene(const GameData& game, const ResultCtrlStartParam& param) {
  // This story stage overrides all else, even a lost battle. Naming the arena outright also makes
  // LeaveScene return before its check of the remaining turns.
  if (game.storyProgress == StoryProgress::PlayBattle) {
    Reserve(MasterEnum::Episode::Episode_Areana2, SceneName::Areana, true);
    return {SceneName::Areana, false};
  }
  const MatchMasterWrapper* match = param._mstWrapper.get();
  if (match == nullptr) return {SceneName::None, false};
  if (param._won && match->isAreana()) {
    const auto episode =
        game.eventData ? game.eventData->SearchPlayableEpisodeAfterBattleWin(match->rank()) : MasterEnum::Episode::None;
    if (episode == MasterEnum::Episode::None) return {SceneName::None, true};
    const MasterData::Episode* row = MasterData::Episode::Select(episode);
    // 0 leads to the arena and 1 to the garden. A missing row reads as -1, which is logged and
    // keeps None, so LeaveScene picks the scene by the remaining turns.
    const int32_t where = row ? row->numParam3() : -1;
    SceneName scene = SceneName::None;
    if (where == 0) {
      scene = SceneName::Areana;
    } else if (where == 1) {
      scene = SceneName::Garden;
    } else {
      eng::Log::Error("Unexpected mstEpisode.numParam3: " + std::to_string(where));
    }
    Reserve(episode, scene, true);
    return {scene, false};
  }
  if (match->isEvent()) {
    const MasterData::Event* event = MasterData::Event::Select(match->mstEventBattle()->event());
    const SceneName scene = event ? event->sceneName() : SceneName::None;
    if (StorySystem* story = StorySystem::instance())
      story->playableEpisode().Set(static_cast<MasterEnum::Episode>(EventUtility::afterBattleEpisodeNumber()), scene);
    return {scene, false};
  }
  return {SceneName::None, true};
}
}  // namespace

std::string ResultSequence::NextLayer(const ResultCtrlStartParam& param, int32_t& uiStep) {
  eng::Log::Info("ChangeNextUI: _uiStep=" + std::to_string(uiStep));
  while (uiStep <= kLeaveStep) {
    // The counter moves before the test, so the next call goes on behind the screen just returned.
    // After an arena match with a rank-up but no level-up, the calls give Status, Breeder, RankUp,
    // End and then an empty string, leaving uiStep at 1, 4, 5, 6 and 6.
    switch (uiStep++) {
      case 0:
        if (!param._fromPvP && !IsEvent(param)) return UILayer_Status;
        break;
      case 1:
        if (param._levelupSpecial != MasterEnum::Special::None) return UILayer_Special;
        break;
      case 2:
        if (param._levelupAbility != MasterEnum::Ability::None) return UILayer_Ability;
        break;
      case 3:
        if (!param._fromPvP) return UILayer_Breeder;
        break;
      case 4:
        if (param._rankup) return UILayer_RankUp;
        break;
      default: return UILayer_End;
    }
  }
  return {};
}

ResultSequence::Leave ResultSequence::LeaveScene(GameData& game, const ResultCtrlStartParam& param) {
  ResultCtrlStartParam::isLastResultWon() = param._won;
  Leave leave = ChooseScene(game, param);
  Areana::AreanaCtrlStartParam& arena = Areana::AreanaCtrlStartParam::instance();
  if (param._fromPvP) {
    arena._backFromPvP = true;
    GameData::Save();
  } else if (!IsEvent(param) && game.currentDragon) {
    // Must come before GetRemainTurn is read below, so that the battle using up the last turn
    // already leads to the garden.
    game.currentDragon->IncreaseTurn(1);
  }
  // The arena's start record is kept here, so flags that the determination set in it, such as
  // _unlockExAreana, reach the arena.
  if (leave.scene == SceneName::Areana) return leave;
  if (leave.scene != SceneName::None) {
    arena.Clear();
    return leave;
  }
  leave.scene = SceneName::Areana;
  if (game.currentDragon && game.currentDragon->GetRemainTurn() == 0) {
    eng::Log::Info("Exceed contract turn and UI change to Garden.");
    arena.Clear();
    leave.scene = SceneName::Garden;
  }
  return leave;
}

MasterEnum::Effect ResultSequence::RankUpEffect(int32_t rank) {
  constexpr int32_t kB = 2;
  constexpr int32_t kGC = 7;
  // The effect values must follow the ranks in order: rank 2 gives 24 and rank 7 gives 29. Ranks
  // outside that range, such as 1 or 8, share the C effect.
  if (rank < kB || rank > kGC) return MasterEnum::Effect::DragonRankupC;
  return static_cast<MasterEnum::Effect>(rank + 22);
}

std::vector<MasterEnum::Medal> ResultSequence::RankUpMedals(const GameData& game, const ResultCtrlStartParam& param) {
  std::vector<Medal> medals;
  const auto add = [&medals](bool due, Medal medal) {
    if (due) medals.push_back(medal);
  };
  add(param._medalGetRankSS1, Medal::Medal_RankSS1);
  add(param._medalGetRankSS5, Medal::Medal_RankSS5);
  add(param._medalGetRankSS12, Medal::Medal_RankSS12);
  add(param._medalGetRankSS24, Medal::Medal_RankSS24);
  add(param._medalGetRankSSAll, Medal::Medal_RankSSAll);
  const auto& dragon = game.currentDragon;
  // The championship medal's number is the race category plus 100, so category 3 gives 103.
  if (param._medalCompleteChampionship && dragon && dragon->raceData)
    medals.push_back(static_cast<Medal>(dragon->raceData->category() + 100));
  add(param._medalChampionTurn30, Medal::Medal_ChampTurn30);
  return medals;
}

std::optional<std::pair<Garden::FoodConsumeLimit, Garden::FoodConsumeLimit>> ResultSequence::FoodLimitChange(
    const ResultCtrlStartParam& param) {
  // After an ex-arena battle _rankupRank is on another scale and would pick unrelated entries.
  // Otherwise a new rank of 3 compares entries 2 and 3.
  if (param._mstWrapper && param._mstWrapper->isExAreana()) return std::nullopt;
  const auto& limits = VarietyParam::instance().FoodConsumeLimits;
  if (limits.empty()) return std::nullopt;
  const Garden::FoodConsumeLimit prev = Utility::SafeGetArrayElem(limits, param._rankupRank - 1);
  const Garden::FoodConsumeLimit now = Utility::SafeGetArrayElem(limits, param._rankupRank);
  if (!prev.IsDifferent(now)) return std::nullopt;
  return std::make_pair(prev, now);
}

}  // namespace Result
