#include "arena/ExAreanaMatchMasterWrapper.h"

#include "savedata/ExAreanaData.h"
#include "savedata/GameData.h"

namespace Result {

namespace {

std::shared_ptr<ExAreanaData::Battle> BattleOf(MasterEnum::ExAreana id) {
  const auto game = GameData::current();
  if (!game || !game->exAreanaData) return std::make_shared<ExAreanaData::Battle>();
  return game->exAreanaData->GetOrAddBattle(id);
}

}  // namespace

MasterEnum::Item ExAreanaMatchMasterWrapper::firstRwdItem() const {
  return DrawnEntry(_mstAreana->_rateSet().firstRwdItems, BattleOf(_mstAreana->id())->firstRwdItemIndex)
      .value_or(MasterEnum::Item::None);
}

int32_t ExAreanaMatchMasterWrapper::firstRwdItemNum() const {
  return DrawnEntry(_mstAreana->_rateSet().firstRwdItemNums, BattleOf(_mstAreana->id())->firstRwdItemIndex).value_or(0);
}

bool ExAreanaMatchMasterWrapper::IsCleared() const {
  return BattleOf(_mstAreana->id())->cleared;
}

void ExAreanaMatchMasterWrapper::SetCleared() {
  BattleOf(_mstAreana->id())->cleared = true;
}

}  // namespace Result
