/*
 * Answers an avoided attack. CoAvoidCounter plays the sway, then prepares and begins the
 * defender's own counter action and waits for its done flag. CoAction rolls the damage, lands one
 * hit during the heavy attack animation and finishes after the enemy's damage animation, or sooner
 * if the enemy is dead.
 */
#include "battle/ActionCounter.h"

#include "battle/BattleCtrl.h"
#include "battle/BattleWaitForSeconds.h"
#include "battle/BreederCtrl.h"
#include "battle/DragonCtrl.h"
#include "foundation/VarietyParam.h"
#include "masterdata/StatusEffect.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;
constexpr float kSwaySeconds = 0.4f;
}  // namespace

void ActionCounter::ResetWork() {
  _damage = 0;
  _totalDamage = 0;
  _hitCount = 0;
}

BattleRoutine ActionCounter::CoAvoidCounter(DragonCtrl* defender) {
  BattleCtrl& battle = defender->battle();
  battle.PlaySound(MasterEnum::SoundEffect::SwayBack);
  defender->SetBlur(BattleEvent::Blur::Velocity);
  battle.Notify({BattleEvent::Kind::SwayBack, 0, defender->side(), BattleEvent::Place::Origin, kSwaySeconds});
  defender->ShowSupportWord("COUNTER!");
  BattleWaitForSeconds sway(kSwaySeconds, &battle.scheduler());
  co_yield sway;
  defender->SetBlur(BattleEvent::Blur::None);
  ActionCounter& counter = defender->counterAction();
  // Prepare must come before the wait: it clears the done flag left by an earlier counter, which
  // would end the loop at once, and takes the defender's enemy as the target.
  counter.Prepare(defender);
  counter.Begin();
  while (!counter.done) co_yield Next{};
}

BattleRoutine ActionCounter::CoAction() {
  _damage = owner->CalcDamage(false, VarietyParam::instance().HighAttackDamageRate, _hitCount + 1, nullptr);
  owner->PlaySpriteAnim(Anim::Battle_HAttack);
  while (owner->IsPlaying(Anim::Battle_HAttack) && !owner->IsAttackHitFrame()) co_yield Next{};
  _hitCount += 1;
  _damage = _enemy->Damage(_damage, _hitCount);
  _totalDamage += _damage;
  owner->UpdateHitCount(_hitCount, _totalDamage);
  _enemy->PlayDamageAnimation();
  owner->PlayNormalHitOn(*_enemy);
  if (owner->breederCtrl != nullptr) {
    // The gauge gets the share of the enemy's maximum HP: 50 damage against 200 gives 0.25.
    owner->breederCtrl->AddGuageAttack(static_cast<float>(_damage) / _enemy->status().MaxHP());
  }
  while (owner->IsPlaying(Anim::Battle_HAttack)) co_yield Next{};
  owner->PlaySpriteAnim(Anim::Battle_Idle);
  if (!_enemy->isAlive()) {
    done = true;
    co_return;
  }
  while (_enemy->IsPlaying(Anim::Battle_Damage)) co_yield Next{};
  _enemy->PlaySpriteAnim(Anim::Battle_Idle);
  done = true;
}

}  // namespace Battle
