/*
 * Turns a finished battle into counts, rewards, growth, rank progress and medal flags. Determine
 * sends the start record down one of three paths, for PvP, event battles or contests, and here the
 * contest path alone computes growth, draws level-ups and moves ranks. The paths change the
 * current game in place and leave what the screens need in the record, except for the growth
 * values, which go to a separate static. The PvP path also saves the game itself.
 */
#include "arena/ResultDetermination.h"

#include <algorithm>
#include <memory>
#include <string>

#include "arena/AreanaStartParam.h"
#include "arena/MatchMasterWrapper.h"
#include "engine/core/Log.h"
#include "foundation/MasterEnum/BSkillKind.h"
#include "foundation/MasterEnum/Medal.h"
#include "foundation/Utility.h"
#include "masterdata/Ability.h"
#include "masterdata/DragonRace.h"
#include "masterdata/ExAreana.h"
#include "masterdata/Special.h"
#include "pvp/PvPSystem.h"
#include "savedata/AchievementUtil.h"
#include "savedata/AreanaData.h"
#include "savedata/BreederData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "savedata/PvPData.h"
#include "savedata/PvPMember.h"
#include "savedata/RecordData.h"
#include "savedata/UtilityLevelup.h"

namespace Result {

namespace {

using Medal = MasterEnum::Medal;
using Param = ResultCtrlStartParam;

constexpr int32_t kChampionTurnMedal = 30;
constexpr int32_t kTotalWinMedal = 1000;

bool HasMedal(const GameData& game, Medal medal) {
  return game.medalData && game.medalData->GetStatus(medal);
}

void CountBattle(GameData& game, bool won) {
  if (game.currentDragon && game.currentDragon->battleResult) {
    ++game.currentDragon->battleResult->totalBattle;
    if (won) ++game.currentDragon->battleResult->totalWin;
  }
}

void CountWin(GameData& game) {
  if (game.recordData) ++game.recordData->winNum;
}

float BreederPercent(const GameData& game, MasterEnum::BSkillKind kind) {
  return game.breederData ? game.breederData->GetSkillEffValuePercent(kind) : 0.0f;
}

// Computes the growth without touching the dragon. Both arrays must list the six values in the
// same order. The cast drops the fraction, so a growth of 7 with an adjustment of 1.5 gives 10.
void Grow(const DragonData& dragon, const MatchMasterWrapper& match) {
  const auto grow = dragon.GetGrowStatusValues();
  const auto adjust = match.GetAdjustValues();
  std::array<int32_t, 6> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(static_cast<float>(grow[i]) * adjust[i]);
  ResultCtrlStartParam::growStatusValues() = values;
}

// The breeder's and the match's rates are added before a single check, so 5 and 10 are drawn as
// 15. The field stays None on each early return, which makes ResultSequence::NextLayer skip the
// special screen.
void DrawSpecial(const GameData& game, DragonData& dragon, const MatchMasterWrapper& match, Param& param) {
  param._levelupSpecial = MasterEnum::Special::None;
  const float rate = BreederPercent(game, MasterEnum::BSkillKind::BSkillKind_SpecialLvUp) + match.SPLvUpRate();
  if (!Utility::RandomRateCheck(rate)) return;
  eng::Log::Info("Lottery levelup special");
  const auto id = Utility::LotteryLevelupSpecial();
  const MasterData::Special* row = MasterData::Special::Select(id);
  const MasterData::Special* next = row ? Utility::SelectNextLevelSpecial(*row) : nullptr;
  if (id == MasterEnum::Special::None || next == nullptr || !dragon.specials) return;
  eng::Log::Info("Levelup Special " + std::to_string(static_cast<int32_t>(id)) + " => " +
                 std::to_string(static_cast<int32_t>(next->id())));
  dragon.specials->Change(id, next->id());
  param._levelupSpecial = next->id();
}

void DrawAbility(const GameData& game, DragonData& dragon, const MatchMasterWrapper& match, Param& param) {
  param._levelupAbility = MasterEnum::Ability::None;
  const float rate = BreederPercent(game, MasterEnum::BSkillKind::BSkillKind_AbilityLvUp) + match.ABILvUpRate();
  if (!Utility::RandomRateCheck(rate)) return;
  eng::Log::Info("Lottery levelup ability");
  const auto id = Utility::LotteryLevelupAbility();
  const MasterData::Ability* row = MasterData::Ability::Select(id);
  const MasterData::Ability* next = row ? Utility::SelectNextLevelAbility(*row) : nullptr;
  if (id == MasterEnum::Ability::None || next == nullptr) return;
  eng::Log::Info("Levelup Ability " + std::to_string(static_cast<int32_t>(id)) + " => " +
                 std::to_string(static_cast<int32_t>(next->id())));
  // The draw names an ability, not a slot, so it is lost when no slot holds that ability. If two
  // slots hold it, the first alone is raised.
  for (const auto& slot : dragon.abilities) {
    if (slot && slot->ID() == id) {
      slot->Change(next->id(), true);
      param._levelupAbility = next->id();
      return;
    }
  }
}

// Expects the caller to have recorded the new SS rank: the first medal is due without a count, and
// the loop reads the highest ranks back. One clear can set several flags; with 12 races above A,
// both the 5 and the 12 flag are set if neither medal is held.
void CheckRankSSMedals(GameData& game, Param& param) {
  param._medalGetRankSS1 = !HasMedal(game, Medal::Medal_RankSS1);
  int32_t races = 0;
  int32_t aboveA = 0;
  for (const MasterData::DragonRace& race : MasterData::DragonRace::recoards()) {
    // Counting the None row would raise the number needed for the all-races medal by one.
    if (race.id() == MasterEnum::DragonRace::None) continue;
    ++races;
    if (game.GetHighestRank(race.id()) > AreanaRank::A) ++aboveA;
  }
  param._medalGetRankSS5 = aboveA >= 5 && !HasMedal(game, Medal::Medal_RankSS5);
  param._medalGetRankSS12 = aboveA >= 12 && !HasMedal(game, Medal::Medal_RankSS12);
  param._medalGetRankSS24 = aboveA >= 24 && !HasMedal(game, Medal::Medal_RankSS24);
  param._medalGetRankSSAll = aboveA >= races && !HasMedal(game, Medal::Medal_RankSSAll);
}

void AreanaRankProgress(GameData& game, DragonData& dragon, int32_t rank, Param& param) {
  AreanaData& areana = *game.areanaData;
  if (!areana.IsRankAllClear(rank)) return;
  eng::Log::Info("[ResultCtrl] " + std::to_string(rank) + " Rank All Clear");
  if (param._firstClear && dragon.rank < AreanaData::RankNum) {
    // The dragon's own rank, which equals the match's in normal play.
    if (const auto entry = areana.RankAt(dragon.rank)) entry->complete = true;
    param._rankup = true;
    AchievementUtil::EarlierRankClear(rank);
    // Must precede CheckRankSSMedals, which counts this race through its highest rank.
    game.UpdateHighestRank(dragon.race, static_cast<AreanaRank>(rank));
    if (rank == static_cast<int32_t>(AreanaRank::SS)) CheckRankSSMedals(game, param);
  }
  // The clamp stops at SS, so this method never moves a dragon into the championship ranks.
  // Clearing rank 2 takes a dragon at rank 2 to 3, while one already at 5 returns below and keeps
  // its rank.
  const int32_t next = std::clamp(rank + 1, static_cast<int32_t>(AreanaRank::D), static_cast<int32_t>(AreanaRank::SS));
  if (next <= dragon.rank) return;
  eng::Log::Info("[ResultCtrl] Mark Rank Complete");
  if (const auto entry = areana.RankAt(next)) entry->opened = true;
  areana.newOpened = true;
  dragon.rank = next;
  param._rankupRank = next;
}

void OpenExAreana(GameData& game) {
  // A later championship win must not run Initialize on an ex-arena that is already in use.
  if (game.exAreanaData && game.exAreanaData->IsOpened(ExAreanaRank::D)) return;
  if (!game.exAreanaData) game.exAreanaData = std::make_shared<ExAreanaData>();
  game.exAreanaData->Initialize();
  game.exAreanaData->SetOpen(ExAreanaRank::D);
  Areana::AreanaCtrlStartParam::instance()._unlockExAreana = true;
}

// Works in two stages. With arena rank SS all clear, the first call opens the race's category and
// returns, so completion is looked at after a later match at the earliest. The opened and complete
// flags keep further matches from repeating either rank-up.
void ChampionshipProgress(GameData& game, DragonData& dragon, Param& param) {
  if (!game.championshipData || dragon.raceData == nullptr) return;
  if (!game.areanaData->IsRankAllClear(static_cast<int32_t>(AreanaRank::SS))) return;
  ChampionshipData& championship = *game.championshipData;
  const auto raceCategory = static_cast<MasterEnum::DragonRaceCategory>(dragon.raceData->category());
  const auto category = championship.GetCategory(raceCategory);
  if (!category->opened) {
    category->opened = true;
    championship.newOpened = true;
    param._rankup = true;
    dragon.rank = static_cast<int32_t>(AreanaRank::AC);
    param._rankupRank = dragon.rank;
    Areana::AreanaCtrlStartParam::instance()._unlockChampionship = true;
    return;
  }
  if (category->complete || !championship.IsCategoryAllClear(raceCategory)) return;
  category->complete = true;
  category->everCompleteStat = true;
  param._rankup = true;
  dragon.rank = static_cast<int32_t>(AreanaRank::GC);
  param._rankupRank = dragon.rank;
  param._medalCompleteChampionship = true;
  if (game.recordData) {
    int32_t& championTurn = game.recordData->championTurn;
    // Zero means no record yet; otherwise the lower turn is kept. A stored 40 with a contract turn
    // of 28 becomes 28, which is within the medal's limit, and a later 35 leaves it at 28.
    if (championTurn == 0 || championTurn > dragon.contractTurn()) championTurn = dragon.contractTurn();
    param._medalChampionTurn30 = !HasMedal(game, Medal::Medal_ChampTurn30) && championTurn <= kChampionTurnMedal;
  }
  AchievementUtil::EarlierRankClear(static_cast<int32_t>(AreanaRank::AC));
  OpenExAreana(game);
}

void ExAreanaRankProgress(GameData& game, int32_t rank, Param& param) {
  if (!game.exAreanaData) return;
  ExAreanaData& exAreana = *game.exAreanaData;
  if (!exAreana.IsRankAllClear(rank)) return;
  eng::Log::Info("[ResultCtrl] " + std::to_string(rank) + " Rank All Clear");
  if (param._firstClear) {
    if (const auto entry = exAreana.RankAt(rank)) entry->complete = true;
    param._rankup = true;
  }
  constexpr auto kTop = static_cast<int32_t>(ExAreanaRank::SS);
  const int32_t next = std::min(rank + 1, kTop);
  const auto nextEntry = exAreana.RankAt(next);
  // At SS the min makes next equal to rank, so nothing is opened. A rank already open is passed
  // over, which spares its first-reward index another reset.
  if (next > rank && nextEntry && !nextEntry->opened) {
    eng::Log::Info("[ResultCtrl] Mark Rank Complete");
    nextEntry->opened = true;
    exAreana.newOpened = true;
    exAreana.ResetFirstRewardItemIndex(static_cast<ExAreanaRank>(next));
    param._rankupRank = next;
  }
  // Comes last because it replaces the whole record: exAreana and nextEntry belong to the old one
  // and must not be used past this point.
  if (rank == kTop) {
    // The ex-arena starts over from D, without a rank-up screen.
    game.exAreanaData = std::make_shared<ExAreanaData>();
    game.exAreanaData->Initialize();
    game.exAreanaData->SetOpen(ExAreanaRank::D);
    param._rankup = false;
  }
}

// A battle that grows the dragon: the arena, the championship and the ex-arena.
void DetermineContest(GameData& game, MatchMasterWrapper& match, Param& param) {
  // The battle count, growth and level-up draws happen after a loss as well; the win total and the
  // clear rewards need a win.
  CountBattle(game, param._won);
  if (param._won) {
    CountWin(game);
    match.ApplyClearRewards(param._firstClear);
    if (match.isExAreana()) {
      param._exAreanaRewardItem = param._firstClear ? match.firstRwdItem() : match.rewardItem();
      param._exAreanaRewardItemNum = param._firstClear ? match.firstRwdItemNum() : match.rewardItemNum();
    }
  }
  const auto dragon = game.currentDragon;
  if (!dragon) return;
  Grow(*dragon, match);
  DrawSpecial(game, *dragon, match, param);
  DrawAbility(game, *dragon, match, param);
  if (match.isAreana() && game.areanaData) AreanaRankProgress(game, *dragon, match.mstAreana()->rank(), param);
  // Runs after the arena step, so when it opens a category its AC rank replaces what that step
  // left in _rankupRank.
  if ((match.isAreana() || match.isChampionship()) && game.areanaData) ChampionshipProgress(game, *dragon, param);
  if (match.isExAreana()) ExAreanaRankProgress(game, match.mstExAreana()->rank(), param);
}

// A rank match counts a battle (and a win) on each team entry's own PvP record, once per match: the
// mark is saved with the counts, so a result entered again for the same match counts nothing.
void DeterminePvP(GameData& game, const Param& param) {
  PvP::PvPSystem* pvp = PvP::PvPSystem::instance();
  // Without the PvP state nothing is counted and the mark stays unset, so a later call that has
  // the state can still count the match.
  if (!game.pvpData || game.pvpData->isSavedBattleResult || !pvp || !pvp->state()) return;
  for (const auto& entry : pvp->state()->myDragons) {
    if (!entry) continue;
    if (!entry->battleResult) entry->battleResult = std::make_shared<DragonData::BattleResult>();
    ++entry->battleResult->totalBattle;
    if (param._won) {
      ++entry->battleResult->totalWin;
      CountWin(game);
    }
  }
  game.pvpData->isSavedBattleResult = true;
  GameData::Save();
}

void DetermineEvent(GameData& game, MatchMasterWrapper* match, Param& param) {
  // With _pvpMemberDragon set, the current dragon's counts stay as they are, while a win still
  // raises the total and applies the clear rewards.
  if (!param._pvpMemberDragon) CountBattle(game, param._won);
  if (!param._won) return;
  CountWin(game);
  if (match) match->ApplyClearRewards(param._firstClear);
}

}  // namespace

void ResultDetermination::Determine(Param& param) {
  eng::Log::Info("ResultCtrl.OnStartScene: startParam:" + param.ToString());
  eng::Log::Info("============== Determine Result Start ==============");
  const auto game = GameData::current();
  if (!game) return;
  MatchMasterWrapper* match = param._mstWrapper.get();
  // The PvP flag is tested first because such a result carries no match and would otherwise take
  // the event branch.
  if (param._fromPvP) {
    DeterminePvP(*game, param);
  } else if (!match || match->isEvent()) {
    DetermineEvent(*game, match, param);
  } else {
    DetermineContest(*game, *match, param);
  }
  // Tested after the branches so that the win just counted is included: a total of 999 before the
  // battle makes the medal due now.
  if (!HasMedal(*game, Medal::Medal_Win1000) && game->recordData && game->recordData->winNum >= kTotalWinMedal)
    param._medalTotalWin1000 = true;
  eng::Log::Info("============== Determine Result Finish ==============");
}

}  // namespace Result
