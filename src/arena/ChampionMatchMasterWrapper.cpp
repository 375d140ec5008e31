/*
 * Binds a championship row to its saved battle record, through which the cleared flag and the
 * drawn first reward are read and written.
 */
#include "arena/ChampionMatchMasterWrapper.h"

#include "savedata/AchievementUtil.h"
#include "savedata/ChampionshipData.h"
#include "savedata/GameData.h"

namespace Result {

namespace {

// With no game or championship data the caller gets a temporary record, so a cleared mark set on
// it is lost.
std::shared_ptr<ChampionshipData::Battle> BattleOf(MasterEnum::ChampionShip id) {
  const auto game = GameData::current();
  if (!game || !game->championshipData) return std::make_shared<ChampionshipData::Battle>();
  return game->championshipData->GetOrAddBattle(id);
}

}  // namespace

MasterEnum::Item ChampionMatchMasterWrapper::firstRwdItem() const {
  return DrawnEntry(_mstChampionship->_firstRewardItems(), BattleOf(_mstChampionship->id())->firstRwdItemIndex)
      .value_or(MasterEnum::Item::None);
}

int32_t ChampionMatchMasterWrapper::firstRwdItemNum() const {
  // Stays 1 even when firstRwdItem() is None; ApplyClearRewards then adds no item.
  return 1;
}

bool ChampionMatchMasterWrapper::IsCleared() const {
  return BattleOf(_mstChampionship->id())->cleared;
}

void ChampionMatchMasterWrapper::SetCleared() {
  BattleOf(_mstChampionship->id())->cleared = true;
}

void ChampionMatchMasterWrapper::ApplyClearRewards(bool& firstClear) {
  MatchMasterWrapper::ApplyClearRewards(firstClear);
  // Championship rows have no rank of their own here, so each win reports AC.
  AchievementUtil::RankProgress(static_cast<int32_t>(AreanaRank::AC));
}

}  // namespace Result
