/*
 * Presents a championship row through the common match interface. Rewards and the row pointer are
 * answered here, progress goes through the save data, and the remaining values come from
 * MatchRowWrapper by way of row().
 */
#pragma once
// A championship match; its progress is in the championship category of its row.
#include "arena/MatchRowWrapper.h"
#include "masterdata/ChampionShip.h"

namespace Result {

class ChampionMatchMasterWrapper : public MatchRowWrapper<MasterData::ChampionShip> {
 public:
  // The row is not copied and must live longer than the wrapper.
  explicit ChampionMatchMasterWrapper(const MasterData::ChampionShip& row) : _mstChampionship(&row) {}

  // Exactly one of the four table getters is non-null, which is what isChampionship() and its
  // siblings test.
  const MasterData::Areana* mstAreana() const override { return nullptr; }
  const MasterData::ChampionShip* mstChampionShip() const override { return _mstChampionship; }
  const MasterData::ExAreana* mstExAreana() const override { return nullptr; }
  const MasterData::EventBattle* mstEventBattle() const override { return nullptr; }
  AreanaRank rank() const override { return AreanaRank::AC; }
  MasterEnum::Item firstRwdItem() const override;
  int32_t firstRwdItemNum() const override;
  int32_t firstRwdMoney() const override { return _mstChampionship->firstRwdMoney(); }
  // Unlike a solo-arena match, a repeat win can pay an item as well as money. The count is fixed
  // at 1 and has no effect when the item is None.
  MasterEnum::Item rewardItem() const override { return _mstChampionship->rewardItem(); }
  int32_t rewardItemNum() const override { return 1; }
  int32_t rewardMoney() const override { return _mstChampionship->rewardMoney(); }
  int32_t fee() const override { return 0; }
  bool IsCleared() const override;
  void SetCleared() override;
  void ApplyClearRewards(bool& firstClear) override;

 protected:
  const MasterData::ChampionShip& row() const override { return *_mstChampionship; }

 private:
  const MasterData::ChampionShip* _mstChampionship;
};

}  // namespace Result
