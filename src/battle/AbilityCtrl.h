#pragma once
// A fighter's learned abilities in battle: one module per filled ability slot, asked by the combat
// rules at fixed points. A module that takes effect asks for its banner, shown at the fighter's next
// display step; a dragon without abilities gets the neutral value from every check.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/AbilityModule.h"

namespace MasterData {
class Ability;
class Special;
class StatusEffect;
class StatusEffectKind;
}  // namespace MasterData

namespace Battle {

class DragonCtrl;

class AbilityCtrl {
 public:
  using Kind = MasterEnum::AbilityKind;

  explicit AbilityCtrl(DragonCtrl* owner);

  AbilityModule* FindModule(Kind kind);
  AbilityModule* FindActivatableModule(Kind kind);
  void ForeachActivatableModule(const std::function<void(AbilityModule&)>& action);
  const std::vector<AbilityModule>& modules() const { return _modules; }

  // A dragon enters: the permanent abilities' banners, then the critical boost.
  void DisplayOnBattleStart();
  // Every due banner goes to the view, in module order.
  void ProcessingDisplay();

  void CheckBoostCritical();
  // Extra seconds for a boost of POW, HIT, DEF, AVO or SPD added to the owner.
  float CheckStatusEffectExtend(const MasterData::StatusEffectKind& kind);
  float CheckGoodStatusEffectDurationModify(float duration);
  void CheckHightension();
  void CheckAdrenaline(float hpRate);
  int32_t CheckBoostHeal();
  float CheckBoostRoundBreakHeal();
  float CheckHPDrain();
  // 0 or negative: added to the owner's recast scale.
  float CheckReduceRecastTime();
  // 0 or positive: added to the enemy's recast scale.
  float CheckExtendEnemyRecastTime();
  // True when a fired special is not counted as a use.
  bool CheckNoTimeRecast();
  // True when an ability kept the owner at 1 HP (once per dragon).
  bool CheckLastStand();
  void CheckReduceEnemyStatusAttacks();
  bool CheckResistStatusEffect(const MasterData::StatusEffect& effect);
  float CheckAdditionalSpecialAttackDamage(const MasterData::Special& special);
  float CheckReduceSpecialAttackDamage(const MasterData::Special& special);
  void CheckClearBuffAttack(DragonCtrl& target);
  void CheckClearDebuffAvoid(DragonCtrl& target);
  float CheckBoostCriticalDamage(float damage);

  DragonCtrl* owner() const { return _owner; }

 private:
  void InitializeModules();
  // One chance check of e % with the battle's random source.
  static bool Chance(const AbilityModule& module);
  // The sum of e over every activatable module of the kinds, each asking for its banner.
  int32_t SumActivatable(Kind a, Kind b);

  DragonCtrl* _owner;
  std::vector<AbilityModule> _modules;
};

}  // namespace Battle
