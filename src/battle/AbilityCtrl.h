#pragma once
// A fighter's learned abilities in battle. Until abilities take part in battle every check is
// neutral: nothing is resisted, lengthened, boosted or drained, and no battle number is drawn.
#include <cstdint>

namespace MasterData {
class Special;
class StatusEffect;
class StatusEffectKind;
}  // namespace MasterData

namespace Battle {

class DragonCtrl;

class AbilityCtrl {
 public:
  explicit AbilityCtrl(DragonCtrl* owner) : _owner(owner) {}

  bool CheckResistStatusEffect(const MasterData::StatusEffect&) const { return false; }
  float CheckStatusEffectExtend(const MasterData::StatusEffectKind&) const { return 0.f; }
  float CheckGoodStatusEffectDurationModify(float duration) const { return duration; }
  // True when an ability kept the fighter at 1 HP.
  bool CheckLastStand() const { return false; }
  void CheckAdrenaline(float /*hpRate*/) const {}
  int32_t CheckBoostHeal() const { return 0; }
  float CheckBoostRoundBreakHeal() const { return 0.f; }
  float CheckHPDrain() const { return 0.f; }
  void CheckReduceEnemyStatusAttacks() const {}
  void CheckClearDebuffAvoid(DragonCtrl& /*defender*/) const {}
  void CheckClearBuffAttack(DragonCtrl& /*defender*/) const {}
  float CheckAdditionalSpecialAttackDamage(const MasterData::Special&) const { return 0.f; }
  float CheckReduceSpecialAttackDamage(const MasterData::Special&) const { return 0.f; }
  float CheckBoostCriticalDamage(float /*damage*/) const { return 0.f; }
  // 0 or negative: added to the owner's recast scale.
  float CheckReduceRecastTime() const { return 0.f; }
  // 0 or positive: added to the enemy's recast scale.
  float CheckExtendEnemyRecastTime() const { return 0.f; }
  // True when a fired special is not counted as a use.
  bool CheckNoTimeRecast() const { return false; }
  void ProcessingDisplay() const {}
  void DisplayOnBattleStart() const {}
  void CheckHightension() const {}

  DragonCtrl* owner() const { return _owner; }

 private:
  DragonCtrl* _owner;
};

}  // namespace Battle
