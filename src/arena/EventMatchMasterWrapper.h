/*
 * Adapts an event battle row to the match interface, so that it can be fought and settled like
 * other matches. Only the opponent, the rod, the rounds and the experience come from the row; the
 * rest are neutral constants.
 */
#pragma once
// An event battle: no name, person, rewards or progress of its own; every win counts as a first clear.
#include "arena/MatchMasterWrapper.h"
#include "masterdata/EventBattle.h"

namespace Result {

// Derives from MatchMasterWrapper directly, not through MatchRowWrapper, and so has to answer
// every pure virtual itself.
class EventMatchMasterWrapper : public MatchMasterWrapper {
 public:
  // Holds a pointer to the row, which must outlive the wrapper.
  explicit EventMatchMasterWrapper(const MasterData::EventBattle& row) : _mstEventBattle(&row) {}

  const MasterData::Areana* mstAreana() const override { return nullptr; }
  const MasterData::ChampionShip* mstChampionShip() const override { return nullptr; }
  const MasterData::ExAreana* mstExAreana() const override { return nullptr; }
  const MasterData::EventBattle* mstEventBattle() const override { return _mstEventBattle; }
  std::string name() const override { return {}; }
  std::string chara() const override { return _mstEventBattle->chara(); }
  MasterEnum::Person person() const override { return MasterEnum::Person::None; }
  // A fixed value, since no rank is read from the row.
  AreanaRank rank() const override { return AreanaRank::D; }
  MasterEnum::Rod rod() const override { return _mstEventBattle->rod(); }
  std::vector<MasterEnum::Enemy> rounds() const override { return _mstEventBattle->rounds(); }
  float HPAdjust() const override { return 0; }
  float POWAdjust() const override { return 0; }
  float HITAdjust() const override { return 0; }
  float DEFAdjust() const override { return 0; }
  float AVOAdjust() const override { return 0; }
  float SPDAdjust() const override { return 0; }
  float SPLvUpRate() const override { return 0; }
  float ABILvUpRate() const override { return 0; }
  // None and zeros make ApplyClearRewards pay nothing, though it still counts the win for the
  // achievements.
  MasterEnum::Item firstRwdItem() const override { return MasterEnum::Item::None; }
  int32_t firstRwdItemNum() const override { return 0; }
  int32_t firstRwdMoney() const override { return 0; }
  MasterEnum::Item rewardItem() const override { return MasterEnum::Item::None; }
  int32_t rewardItemNum() const override { return 0; }
  int32_t rewardMoney() const override { return 0; }
  int32_t winExp() const override { return _mstEventBattle->winExp(); }
  int32_t loseExp() const override { return _mstEventBattle->loseExp(); }
  int32_t fee() const override { return 0; }
  std::string helpText() const override { return {}; }
  // Never cleared, and SetCleared keeps nothing, so ApplyClearRewards takes the first-clear branch
  // and sets firstClear to true on each win.
  bool IsCleared() const override { return false; }
  void SetCleared() override {}

 private:
  const MasterData::EventBattle* _mstEventBattle;
};

}  // namespace Result
