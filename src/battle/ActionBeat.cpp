/*
 * Plays a normal attack beat by beat. CoAction rolls each beat with BeginBeat, runs its animation
 * and starts PerformHit once for it. PerformHit settles avoidance, damage, gauges, drain and
 * ability effects, and leaves hit count and totals in members that later beats and the closing
 * steps read. The attack is done after the enemy's damage animation, or, when interrupted, once
 * the battle has left combat.
 */
#include "battle/ActionBeat.h"

#include <algorithm>

#include "battle/ActionCounter.h"
#include "battle/BattleCtrl.h"
#include "battle/BreederCtrl.h"
#include "battle/DragonCtrl.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/DragonPersonality.h"
#include "masterdata/StatusEffect.h"
#include "savedata/DragonData.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;
using SEKind = MasterEnum::StatusEffectKind;
}  // namespace

void ActionBeat::ResetWork() {
  _beatType = BeatType::Light;
  _critical = false;
  _damage = 0;
  _totalDamage = 0;
  _avoided = false;
  _hitCount = 0;
  _requiredInterrupt = false;
  _acceptInterrupt = false;
}

void ActionBeat::BeginBeat() {
  const VarietyParam& vp = VarietyParam::instance();
  _avoided = false;
  const MasterData::DragonPersonality* personality = owner->dragonData().personalityData;
  float h = personality != nullptr ? personality->highRate() : 0.f;
  if (const MasterData::StatusEffect* strong = owner->status().GetEnabledStatusEffect(SEKind::BstStrongBeat)) {
    // The effect's power adds to the personality's rate, so the sum can pass 1: 0.3 plus 0.8 gives
    // 1.1, which the clamp below turns into a certain heavy beat.
    h += strong->fPower();
  }
  _beatType = Utility::BattleRandomRateCheck(std::clamp(h, 0.f, 1.f)) ? BeatType::Heavy : BeatType::Light;
  _critical = Utility::BattleRandomRateCheck(owner->CalcCriticalRate(*_enemy, 0.f));
  float a = _beatType == BeatType::Heavy ? vp.HighAttackDamageRate : vp.LowAttackDamageRate;
  if (multiBeat()) a *= vp.RengekiAttackDamageRate;
  // Damage is rolled before the animation and before avoidance is known. The number passed is the
  // one this hit gets if it lands; avoided beats do not advance it.
  _damage = owner->CalcDamage(_critical, a, _hitCount + 1, nullptr);
}

BattleRoutine ActionBeat::CoAction() {
  const float speed = multiBeat() ? 2.f : 1.f;
  if (multiBeat()) owner->SetBlur(BattleEvent::Blur::Velocity);
  for (int32_t i = 0; i < beatCount; ++i) {
    BeginBeat();
    const Anim anim = _beatType == BeatType::Heavy ? Anim::Battle_HAttack : Anim::Battle_LAttack;
    owner->PlaySpriteAnim(anim, speed);
    bool hit = false;
    // The fighter steps its animation after the scheduler, so each look here sees the frame that
    // the last tick left on show.
    while (owner->IsPlaying(anim)) {
      // The hit frame can stay on show for several ticks; the flag keeps it to one hit per beat.
      if (!hit && owner->IsAttackHitFrame()) {
        hit = true;
        co_yield owner->battle().scheduler().StartRoutine(PerformHit());
      }
      co_yield Next{};
    }
    // An animation that ended without showing its hit frame still delivers its hit.
    if (!hit) co_yield owner->battle().scheduler().StartRoutine(PerformHit());
    owner->PlaySpriteAnim(Anim::Battle_Idle);
  }
  if (multiBeat()) owner->SetBlur(BattleEvent::Blur::None);
  if (_hitCount > 0 && _totalDamage > 0 && _critical) BreederCtrl::ShowAttackBalloons(*owner, *_enemy, true, false);
  while (_enemy->IsPlaying(Anim::Battle_Damage) && !_requiredInterrupt) co_yield Next{};
  // A defeated enemy is not put back to idle, unlike a survivor below.
  if (!_enemy->isAlive()) {
    done = true;
    co_return;
  }
  if (_requiredInterrupt) {
    // From here acceptInterrupt() is true, and the action holds without being done until combat is
    // left.
    _acceptInterrupt = true;
    while (owner->battle().inCombat()) co_yield Next{};
  }
  _enemy->PlaySpriteAnim(Anim::Battle_Idle);
  done = true;
}

BattleRoutine ActionBeat::PerformHit() {
  DragonCtrl& defender = *_enemy;
  if (defender.CheckAvoidDamage(*owner)) {
    if (defender.breederCtrl != nullptr) defender.breederCtrl->AddGuageAvoid();
    _avoided = true;
    if (defender.status().IsEnabledEffect(SEKind::AvoidCounter)) {
      // The attacker's beat waits here until the whole counter has played.
      co_yield owner->battle().scheduler().StartRoutine(ActionCounter::CoAvoidCounter(&defender));
    } else {
      defender.PlayGuard();
      defender.abilityCtrl().CheckClearDebuffAvoid(defender);
    }
    co_return;
  }
  _hitCount += 1;
  // The value returned by the defender replaces the roll, so the total, the gauge and the drain
  // all work from it.
  _damage = defender.Damage(_damage, _hitCount);
  _totalDamage += _damage;
  owner->UpdateHitCount(_hitCount, _totalDamage);
  defender.PlayDamageAnimation();
  if (owner->breederCtrl != nullptr) {
    owner->breederCtrl->AddGuageAttack(static_cast<float>(_damage) / defender.status().MaxHP());
  }
  if (_critical) {
    owner->battle().PlayCriticalHit();
    defender.PlayHitEffect(MasterEnum::Effect::BattleHitCritical);
    owner->abilityCtrl().CheckClearBuffAttack(defender);
  } else {
    owner->PlayNormalHitOn(defender);
  }
  const float drain = owner->abilityCtrl().CheckHPDrain();
  if (drain > 0.f) {
    // The fraction is cut off: a drain of 0.1 heals 5 on 57 damage and nothing on 9.
    const int32_t amount = static_cast<int32_t>(drain * static_cast<float>(_damage));
    if (amount > 0) {
      owner->Heal(amount, false);
      owner->PlayHealEffect();
    }
  }
  if (defender.isAlive()) owner->abilityCtrl().CheckReduceEnemyStatusAttacks();
  if (_hitCount > 1 && owner->breederCtrl != nullptr) owner->breederCtrl->AddGuageMultiBeat();
}

}  // namespace Battle
