#pragma once
// One view of a match definition, whatever table it comes from (arena, championship, ex-arena, event
// battle), with whether it was cleared before and the rewards of a won match.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/MasterEnum/Enemy.h"
#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/Rod.h"
#include "savedata/AreanaRank.h"

namespace MasterData {
class Areana;
class ChampionShip;
class ExAreana;
class EventBattle;
}  // namespace MasterData

namespace Result {

class MatchMasterWrapper {
 public:
  virtual ~MatchMasterWrapper() = default;

  virtual const MasterData::Areana* mstAreana() const = 0;
  virtual const MasterData::ChampionShip* mstChampionShip() const = 0;
  virtual const MasterData::ExAreana* mstExAreana() const = 0;
  virtual const MasterData::EventBattle* mstEventBattle() const = 0;

  virtual std::string name() const = 0;
  virtual std::string chara() const = 0;
  virtual MasterEnum::Person person() const = 0;
  virtual AreanaRank rank() const = 0;
  virtual MasterEnum::Rod rod() const = 0;
  virtual std::vector<MasterEnum::Enemy> rounds() const = 0;

  virtual float HPAdjust() const = 0;
  virtual float POWAdjust() const = 0;
  virtual float HITAdjust() const = 0;
  virtual float DEFAdjust() const = 0;
  virtual float AVOAdjust() const = 0;
  virtual float SPDAdjust() const = 0;
  virtual float SPLvUpRate() const = 0;
  virtual float ABILvUpRate() const = 0;

  virtual MasterEnum::Item firstRwdItem() const = 0;
  virtual int32_t firstRwdItemNum() const = 0;
  virtual int32_t firstRwdMoney() const = 0;
  virtual MasterEnum::Item rewardItem() const = 0;
  virtual int32_t rewardItemNum() const = 0;
  virtual int32_t rewardMoney() const = 0;
  virtual int32_t winExp() const = 0;
  virtual int32_t loseExp() const = 0;
  virtual int32_t fee() const = 0;
  virtual std::string helpText() const = 0;

  virtual bool IsCleared() const = 0;
  virtual void SetCleared() = 0;
  // Pays the first-clear reward the first time, the normal reward afterwards, marks the match cleared
  // and counts the win; nothing is saved.
  virtual void ApplyClearRewards(bool& firstClear);

  bool isAreana() const { return mstAreana() != nullptr; }
  bool isChampionship() const { return mstChampionShip() != nullptr; }
  bool isExAreana() const { return mstExAreana() != nullptr; }
  bool isEvent() const { return mstEventBattle() != nullptr; }
  // HP, POW, HIT, DEF, AVO, SPD.
  std::array<float, 6> GetAdjustValues() const;
};

}  // namespace Result
