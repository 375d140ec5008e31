#pragma once
// The battle's subscribed views as one: each notification goes to every view in the order they were
// added; the fade-in has finished once every view says so.
#include <vector>

#include "battle/IBattleView.h"

namespace Battle {

class BattleViewList final : public IBattleView {
 public:
  void Add(IBattleView* view);
  void Remove(IBattleView* view);
  void Clear() { _views.clear(); }
  bool empty() const { return _views.empty(); }

  void OnDragonEntered(const DragonCtrl& dragon) override;
  void OnHPChanged(const DragonCtrl& dragon, float newHP, float oldHP) override;
  void OnDamageShown(const DragonCtrl& dragon, int32_t value, bool heal, int32_t hitCount) override;
  void OnHit(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) override;
  void OnRunOutHitTimer(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) override;
  void OnStatusEffectText(const DragonCtrl& dragon, MasterEnum::StatusEffectKind kind) override;
  void OnSupportWord(const DragonCtrl& dragon, const char* word) override;
  void OnAbilityShown(const DragonCtrl& dragon, const MasterData::Ability& ability) override;
  void OnTick(const BattleCtrl& battle) override;
  void OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) override;
  bool IsFadeInFinished() const override;

 private:
  std::vector<IBattleView*> _views;
};

}  // namespace Battle
