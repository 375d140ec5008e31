/*
 * Decides what the arena screens show and prepares the battle that follows. The list functions
 * turn master rows into match wrappers paired with their cleared state, and FillBattleStart takes
 * such a wrapper and writes the shared start parameters of BattleCtrl. Most of the input is the
 * game record, whose parts may be absent; a missing part gives a hidden button, an empty list or a
 * count of 0.
 */
#include "arena/AreanaRule.h"

#include "arena/AreanaMatchMasterWrapper.h"
#include "arena/ChampionMatchMasterWrapper.h"
#include "arena/ExAreanaMatchMasterWrapper.h"
#include "battle/BattleCtrl.h"
#include "foundation/MasterEnum/BSkillKind.h"
#include "masterdata/Areana.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Enemy.h"
#include "masterdata/ExAreana.h"
#include "savedata/AreanaData.h"
#include "savedata/BreederData.h"
#include "savedata/ChampionshipData.h"
#include "savedata/DragonData.h"
#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"

namespace Areana {

namespace {
// Falls back to the zero category when there is no dragon or its race data is missing.
MasterEnum::DragonRaceCategory CurrentCategory(const GameData& game) {
  const auto& dragon = game.currentDragon;
  return dragon && dragon->raceData ? static_cast<MasterEnum::DragonRaceCategory>(dragon->raceData->category())
                                    : MasterEnum::DragonRaceCategory{};
}
}  // namespace

std::string AreanaRule::FirstLayer(const GameData& game, AreanaCtrlStartParam& param) {
  // Tested first, so the lottery flag stays set when no turn is left.
  if (game.currentDragon && game.currentDragon->GetRemainTurn() == 0) return {};
  if (param._backFromGacha) {
    param._backFromGacha = false;
    return "VsGacha";
  }
  // This flag is only read here, so later calls still open the PvP screen.
  return param._backFromPvP ? "VsModeSelect" : "Default";
}

AreanaRule::TopButtons AreanaRule::ShownButtons(GameData& game) {
  TopButtons shown;
  // Strictly greater: at the GotoAreana step itself the button is still hidden.
  shown.areana = game.storyProgress > StoryProgress::GotoAreana;
  shown.pvp = !game.IsInTutorial();
  shown.championship = game.championshipData && game.championshipData->IsOpenedCurrentDragonCategory();
  shown.exAreana = game.exAreanaData && game.exAreanaData->IsOpened(ExAreanaRank::D);
  return shown;
}

bool AreanaRule::AutoBattleShown(const GameData& game) {
  return game.breederData && game.breederData->IsSkillLearned(MasterEnum::BSkillKind::BSkillKind_AutoBattle);
}

std::vector<AreanaRule::BattleInfo> AreanaRule::ListMatches(GameData& game, ListKind kind, int32_t rank) {
  std::vector<BattleInfo> list;
  switch (kind) {
    case ListKind::Championship:
      // The championship list goes by the current dragon's category and ignores rank.
      if (!game.championshipData) break;
      for (const MasterData::ChampionShip* row : MasterData::ChampionShip::SelectByCategory(CurrentCategory(game)))
        list.push_back({std::make_shared<Result::ChampionMatchMasterWrapper>(*row),
                        game.championshipData->IsBattleCleared(row->id())});
      break;
    case ListKind::Areana:
      if (!game.areanaData) break;
      for (const MasterData::Areana* row : MasterData::Areana::SelectByRank(rank))
        list.push_back(
            {std::make_shared<Result::AreanaMatchMasterWrapper>(*row), game.areanaData->IsBattleCleared(row->id())});
      break;
    case ListKind::ExAreana:
      if (!game.exAreanaData) break;
      for (const MasterData::ExAreana* row : MasterData::ExAreana::SelectByRank(rank))
        list.push_back({std::make_shared<Result::ExAreanaMatchMasterWrapper>(*row),
                        game.exAreanaData->IsBattleCleared(row->id())});
      break;
  }
  return list;
}

// Takes the same kind and rank as ListMatches, and for the championship also counts within the
// current dragon's category.
int32_t AreanaRule::ClearedNum(GameData& game, ListKind kind, int32_t rank) {
  switch (kind) {
    case ListKind::Championship:
      return game.championshipData ? game.championshipData->GetCategory(CurrentCategory(game))->GetClearedBattleNum()
                                   : 0;
    case ListKind::Areana: return game.areanaData ? game.areanaData->GetClearedBattleNum(rank) : 0;
    case ListKind::ExAreana: return game.exAreanaData ? game.exAreanaData->GetClearedBattleNum(rank) : 0;
  }
  return 0;
}

// Rounds up: 7 matches at 3 per page give (7 + 2) / 3 = 3 pages, 6 give 2 and 0 give 0. A page
// size of 0 or less gives 0 instead of dividing by it.
int32_t AreanaRule::PageNum(int32_t matches, int32_t perPage) {
  return perPage > 0 ? (matches + perPage - 1) / perPage : 0;
}

// Entries after a gap do not count: enemy, enemy, empty, enemy gives 2.
int32_t AreanaRule::RoundNum(const std::vector<MasterEnum::Enemy>& rounds) {
  int32_t num = 0;
  while (num < static_cast<int32_t>(rounds.size()) && rounds[static_cast<size_t>(num)] != MasterEnum::Enemy{}) ++num;
  return num;
}

// The match must not be null. It is also kept in the start parameters, which share its ownership.
void AreanaRule::FillBattleStart(const std::shared_ptr<Result::MatchMasterWrapper>& match) {
  Battle::BattleCtrl::StartParam& param = Battle::BattleCtrl::startParam();
  param.SetPlayerByGameData();
  param._enemyCharaID = match->chara();
  param._enemyRod = Inventory::Rod::Create(match->rod());
  const std::vector<MasterEnum::Enemy> rounds = match->rounds();
  // Stops at the shorter of the two lists, so rounds beyond the array's size are dropped. Unlike
  // RoundNum it goes on past a gap: enemy, empty, enemy fills slots 0 and 2 and puts null in slot
  // 1.
  for (size_t i = 0; i < rounds.size() && i < param._enemyDragonDataArray.size(); ++i) {
    const MasterData::Enemy* enemy = rounds[i] == MasterEnum::Enemy{} ? nullptr : MasterData::Enemy::Select(rounds[i]);
    param._enemyDragonDataArray[i] = enemy ? DragonData::CreateFromEnemy(*enemy) : nullptr;
  }
  param._mstWrapper = match;
}

}  // namespace Areana
