#pragma once
// A side's breeder in battle. Until rod skills take part in battle the breeder only stands by: its
// gauges gain nothing, it never triggers a skill or a rod burst, and it draws no battle number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/BreederSkillStatus.h"

namespace Battle {

class DragonCtrl;

class BreederCtrl {
 public:
  enum class BalloonType : int32_t {
    None = 0,
    RoundStart = 1,
    SPAttack = 2,
    ReceiveCritical = 3,
    Cheer = 4,
    CriticalAttack = 5,
    MaxNum = 6
  };

  BreederCtrl(std::optional<std::string> charaID, DragonCtrl* dragon);

  void Tick(float /*deltaTime*/) {}
  BreederSkillStatus skillStatus() const { return BreederSkillStatus::None; }
  bool IsRodBurstProcessing() const { return false; }

  void AddGuageAvoid() {}
  void AddGuageAttack(float /*damageRate*/) {}
  void AddGuageMultiBeat() {}
  void AddGuageSpecial() {}
  void AddGuageDamge(float /*damageRate*/) {}

  void SetBalloon(BalloonType /*type*/) {}
  void CheckTriggeredDeadSkill() {}
  bool IsRodTriggerTypeDead() const { return false; }
  void DropRod() {}

  const std::optional<std::string>& charaID() const { return _charaID; }

 private:
  std::optional<std::string> _charaID;
  DragonCtrl* _dragon;
};

}  // namespace Battle
