/*
 * Binds an arena row to its saved battle record, which holds the cleared flag and the index of the
 * drawn first reward.
 */
#include "arena/AreanaMatchMasterWrapper.h"

#include "savedata/AchievementUtil.h"
#include "savedata/AreanaData.h"
#include "savedata/GameData.h"

namespace Result {

namespace {

// Without a game or arena data it returns a temporary record: reads see defaults and writes are
// lost, but callers never need a null check.
std::shared_ptr<AreanaData::Battle> BattleOf(MasterEnum::Areana id) {
  const auto game = GameData::current();
  if (!game || !game->areanaData) return std::make_shared<AreanaData::Battle>();
  return game->areanaData->GetOrAddBattle(id);
}

}  // namespace

MasterEnum::Item AreanaMatchMasterWrapper::firstRwdItem() const {
  return DrawnEntry(_mstAreana->_firstRewardItems(), BattleOf(_mstAreana->id())->firstRwdItemIndex)
      .value_or(MasterEnum::Item::None);
}

int32_t AreanaMatchMasterWrapper::firstRwdItemNum() const {
  return 1;
}

bool AreanaMatchMasterWrapper::IsCleared() const {
  return BattleOf(_mstAreana->id())->cleared;
}

void AreanaMatchMasterWrapper::SetCleared() {
  BattleOf(_mstAreana->id())->cleared = true;
}

// Rank progress is reported for repeat wins too, whatever firstClear says.
void AreanaMatchMasterWrapper::ApplyClearRewards(bool& firstClear) {
  MatchMasterWrapper::ApplyClearRewards(firstClear);
  AchievementUtil::RankProgress(_mstAreana->rank());
}

}  // namespace Result
