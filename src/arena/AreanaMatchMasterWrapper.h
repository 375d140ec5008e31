/*
 * Presents an arena row through the common match interface, so that battle and reward code need
 * not know the table. Values particular to the arena are answered here, while the remaining ones
 * come from MatchRowWrapper, which reaches the row through row().
 */
#pragma once
// A solo-arena match; its progress is in the arena record of the current contract.
#include "arena/MatchRowWrapper.h"
#include "masterdata/Areana.h"

namespace Result {

class AreanaMatchMasterWrapper : public MatchRowWrapper<MasterData::Areana> {
 public:
  // Keeps only a pointer, so the row must outlive the wrapper.
  explicit AreanaMatchMasterWrapper(const MasterData::Areana& row) : _mstAreana(&row) {}

  const MasterData::Areana* mstAreana() const override { return _mstAreana; }
  const MasterData::ChampionShip* mstChampionShip() const override { return nullptr; }
  const MasterData::ExAreana* mstExAreana() const override { return nullptr; }
  const MasterData::EventBattle* mstEventBattle() const override { return nullptr; }
  // Relies on the row's rank numbers matching the values of AreanaRank.
  AreanaRank rank() const override { return static_cast<AreanaRank>(_mstAreana->rank()); }
  MasterEnum::Item firstRwdItem() const override;
  int32_t firstRwdItemNum() const override;
  int32_t firstRwdMoney() const override { return _mstAreana->firstRwdMoney(); }
  // With no repeat item, a win after the first clear pays only rewardMoney().
  MasterEnum::Item rewardItem() const override { return MasterEnum::Item::None; }
  int32_t rewardItemNum() const override { return 0; }
  int32_t rewardMoney() const override { return _mstAreana->rewardMoney(); }
  int32_t fee() const override { return 0; }
  bool IsCleared() const override;
  void SetCleared() override;
  void ApplyClearRewards(bool& firstClear) override;

 protected:
  const MasterData::Areana& row() const override { return *_mstAreana; }

 private:
  const MasterData::Areana* _mstAreana;
};

}  // namespace Result
