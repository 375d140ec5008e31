/*
 * Binds an ex-arena row to its saved battle record. The index stored there picks both the
 * first-clear item and its count from the row's rate set.
 */
#include "arena/ExAreanaMatchMasterWrapper.h"

#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"

namespace Result {

namespace {

// Without a game or ex-arena data, a temporary record stands in and changes to it are lost.
std::shared_ptr<ExAreanaData::Battle> BattleOf(MasterEnum::ExAreana id) {
  const auto game = GameData::current();
  if (!game || !game->exAreanaData) return std::make_shared<ExAreanaData::Battle>();
  return game->exAreanaData->GetOrAddBattle(id);
}

}  // namespace

// Unlike the arena's, an ex-arena draw that fell beyond the rates pays nothing.
MasterEnum::Item ExAreanaMatchMasterWrapper::firstRwdItem() const {
  const int32_t index = BattleOf(_mstAreana->id())->firstRwdItemIndex;
  if (index < 0) return MasterEnum::Item::None;
  return DrawnEntry(_mstAreana->_rateSet().firstRwdItems, index).value_or(MasterEnum::Item::None);
}

// Uses the same index as firstRwdItem(), so the count belongs to the drawn item; a negative index
// gives 0, matching the None there.
int32_t ExAreanaMatchMasterWrapper::firstRwdItemNum() const {
  const int32_t index = BattleOf(_mstAreana->id())->firstRwdItemIndex;
  if (index < 0) return 0;
  return DrawnEntry(_mstAreana->_rateSet().firstRwdItemNums, index).value_or(0);
}

bool ExAreanaMatchMasterWrapper::IsCleared() const {
  return BattleOf(_mstAreana->id())->cleared;
}

void ExAreanaMatchMasterWrapper::SetCleared() {
  BattleOf(_mstAreana->id())->cleared = true;
}

}  // namespace Result
