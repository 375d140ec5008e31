#pragma once
// An ex-arena match: an entry fee, an item for a win and a first-clear reward drawn from twenty.
#include "arena/MatchRowWrapper.h"
#include "masterdata/ExAreana.h"

namespace Result {

class ExAreanaMatchMasterWrapper : public MatchRowWrapper<MasterData::ExAreana> {
 public:
  explicit ExAreanaMatchMasterWrapper(const MasterData::ExAreana& row) : _mstAreana(&row) {}

  const MasterData::Areana* mstAreana() const override { return nullptr; }
  const MasterData::ChampionShip* mstChampionShip() const override { return nullptr; }
  const MasterData::ExAreana* mstExAreana() const override { return _mstAreana; }
  const MasterData::EventBattle* mstEventBattle() const override { return nullptr; }
  // The ex-arena rank D to SS as the arena rank of the same number.
  AreanaRank rank() const override { return static_cast<AreanaRank>(_mstAreana->rank()); }
  MasterEnum::Item firstRwdItem() const override;
  int32_t firstRwdItemNum() const override;
  int32_t firstRwdMoney() const override { return 0; }
  MasterEnum::Item rewardItem() const override { return _mstAreana->rewardItem(); }
  int32_t rewardItemNum() const override { return _mstAreana->rewardItemNum(); }
  int32_t rewardMoney() const override { return 0; }
  int32_t fee() const override { return _mstAreana->fee(); }
  bool IsCleared() const override;
  void SetCleared() override;

 protected:
  const MasterData::ExAreana& row() const override { return *_mstAreana; }

 private:
  const MasterData::ExAreana* _mstAreana;
};

}  // namespace Result
