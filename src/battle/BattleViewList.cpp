/*
 * Passes a battle notification on to the registered views, one after another in the order of
 * registration. The list stores plain pointers and deletes none of them, so a view must be removed
 * before it is destroyed. The notifying loops run over the list itself, so a view must not add or
 * remove views while it is being notified.
 */
#include "battle/BattleViewList.h"

#include <algorithm>

namespace Battle {

void BattleViewList::Add(IBattleView* view) {
  // Null and a view already in the list are ignored, so a view added twice is still notified once.
  if (view != nullptr && std::find(_views.begin(), _views.end(), view) == _views.end()) _views.push_back(view);
}

void BattleViewList::Remove(IBattleView* view) {
  _views.erase(std::remove(_views.begin(), _views.end(), view), _views.end());
}

void BattleViewList::OnDragonEntered(const DragonCtrl& dragon) {
  for (IBattleView* v : _views) v->OnDragonEntered(dragon);
}
void BattleViewList::OnHPChanged(const DragonCtrl& dragon, float newHP, float oldHP) {
  for (IBattleView* v : _views) v->OnHPChanged(dragon, newHP, oldHP);
}
void BattleViewList::OnDamageShown(const DragonCtrl& dragon, int32_t value, bool heal, int32_t hitCount) {
  for (IBattleView* v : _views) v->OnDamageShown(dragon, value, heal, hitCount);
}
void BattleViewList::OnHit(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) {
  for (IBattleView* v : _views) v->OnHit(attacker, hitCount, totalDamage);
}
void BattleViewList::OnRunOutHitTimer(const DragonCtrl& attacker, int32_t hitCount, int32_t totalDamage) {
  for (IBattleView* v : _views) v->OnRunOutHitTimer(attacker, hitCount, totalDamage);
}
void BattleViewList::OnStatusEffectText(const DragonCtrl& dragon, MasterEnum::StatusEffectKind kind) {
  for (IBattleView* v : _views) v->OnStatusEffectText(dragon, kind);
}
void BattleViewList::OnSupportWord(const DragonCtrl& dragon, const char* word) {
  for (IBattleView* v : _views) v->OnSupportWord(dragon, word);
}
void BattleViewList::OnAbilityShown(const DragonCtrl& dragon, const MasterData::Ability& ability) {
  for (IBattleView* v : _views) v->OnAbilityShown(dragon, ability);
}
void BattleViewList::OnTick(const BattleCtrl& battle) {
  for (IBattleView* v : _views) v->OnTick(battle);
}
void BattleViewList::OnBattleEvent(BattleCtrl& battle, const BattleEvent& event) {
  for (IBattleView* v : _views) v->OnBattleEvent(battle, event);
}
// With no views the answer is true, so a battle that nobody shows does not wait for a fade-in.
bool BattleViewList::IsFadeInFinished() const {
  return std::all_of(_views.begin(), _views.end(), [](const IBattleView* v) { return v->IsFadeInFinished(); });
}

}  // namespace Battle
