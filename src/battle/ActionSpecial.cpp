/*
 * Runs a special move from its opening to the return of the camera. CoAction applies the second
 * status effects, then for each hit decides avoidance, critical and damage, waits for the hit's
 * moment and calls PerformHit, which applies the result to the owner or the enemy. The two share
 * the per-hit members, which CoAction clears after each hit, while hit count and total damage
 * build up over the move. Both endings call StopCameraAndEffect before setting done.
 */
#include "battle/ActionSpecial.h"

#include <vector>

#include "battle/ActionCounter.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleWaitForSeconds.h"
#include "battle/BreederCtrl.h"
#include "battle/DragonCtrl.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialCategory.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;
using Category = MasterEnum::SpecialCategory;
using Target = MasterEnum::SpecialTarget;

Anim AnimationOf(Category category) {
  switch (category) {
    case Category::FangAttack: return Anim::Battle_Special;
    case Category::Buff: return Anim::Battle_SpecialBuff;
    case Category::Heal: return Anim::Battle_SpecialMySelf;
    case Category::BreathAttack:
    case Category::BeamAttack:
    case Category::EarthQuake:
    case Category::ThunderAttack: return Anim::Battle_SpecialLoop;
    default: return Anim::Battle_Special;
  }
}

// A category without a row gives the zero-valued kind instead of a null access.
MasterEnum::SpecialKind KindOf(Category category) {
  const MasterData::SpecialCategory* row = MasterData::SpecialCategory::Select(category);
  return row != nullptr ? row->kind() : MasterEnum::SpecialKind{};
}

// A rate of exactly 0 means always, not never: 0 succeeds without a roll, while 0.3 is rolled.
bool ChanceOrAlways(float rate) {
  return rate == 0.f || Utility::BattleRandomRateCheck(rate);
}

void AddEffects(DragonCtrl& target, const std::vector<MasterEnum::StatusEffect>& ids) {
  target.status().AddStatusEffects(ids.data(), static_cast<int32_t>(ids.size()));
}
}  // namespace

// The chosen special is not cleared here; it must be set before the routine runs, since CoAction
// dereferences it at once.
void ActionSpecial::ResetWork() {
  _critical = false;
  _damage = 0;
  _totalDamage = 0;
  _avoided = false;
  _hitCount = 0;
  _anyCritical = false;
}

// Action::StopRoutine does not call this, so after a special is cut short the camera, effects and
// stopped time stay as they are until it is called.
void ActionSpecial::StopCameraAndEffect() {
  BattleCtrl& b = owner->battle();
  b.Notify({BattleEvent::Kind::Camera, static_cast<int32_t>(BattleEvent::CameraMove::Reset)});
  b.Notify({BattleEvent::Kind::StopEffect, static_cast<int32_t>(MasterEnum::Effect::BattleSaturatedBlack)});
  b.Notify({BattleEvent::Kind::SpecialWindow, 0, Side::Left, BattleEvent::Place::Origin, 0.f});
  b.TimeProgressStopped = false;
}

void ActionSpecial::PlaySpecialEffect(DragonCtrl& at, BattleEvent::Place place, bool perHit) {
  owner->battle().Notify({BattleEvent::Kind::SpecialEffect, static_cast<int32_t>(_mstSpecial->id()), at.side(), place,
                          perHit ? 1.f : 0.f});
}

BattleRoutine ActionSpecial::CoAction() {
  const MasterData::Special& s = *_mstSpecial;
  BattleCtrl& b = owner->battle();
  RoutineScheduler& scheduler = b.scheduler();
  const Side side = owner->side();
  owner->SetBlur(BattleEvent::Blur::Radial);
  BattleWaitForSeconds startDelay(VarietyParam::instance().BattleSpecialStartDelay, &scheduler);
  co_yield startDelay;
  b.Notify({BattleEvent::Kind::ScreenDim, 0, side, BattleEvent::Place::Origin, 0.5f});
  b.Notify({BattleEvent::Kind::SpecialName, static_cast<int32_t>(s.id()), side});
  b.Notify({BattleEvent::Kind::Camera, static_cast<int32_t>(BattleEvent::CameraMove::ZoomIn), side});
  b.PlaySound(MasterEnum::SoundEffect::SpecialPerform);
  b.PlayEffect(MasterEnum::Effect::BattleSpecialAction, BattleEvent::Place::Body, static_cast<int32_t>(side));

  // The second effects are settled before any hit is rolled, with one chance check for the whole
  // move. A target other than the enemy or the owner gets nothing.
  if (!s.statusEffects2().empty()) {
    DragonCtrl* target = s.targetSE2() == Target::Enemy ? _enemy : s.targetSE2() == Target::MySelf ? owner : nullptr;
    if (target != nullptr && ChanceOrAlways(s.fSuccessRate2())) {
      co_yield 0.1f;
      AddEffects(*target, s.statusEffects2());
      co_yield 0.1f;
    }
  }
  co_yield 1.f;

  b.Notify({BattleEvent::Kind::ScreenDim, 0, side, BattleEvent::Place::Origin, 0.f});
  owner->SetBlur(BattleEvent::Blur::None);
  b.Notify({BattleEvent::Kind::Camera, static_cast<int32_t>(BattleEvent::CameraMove::LookAt), side,
            BattleEvent::Place::Origin, s.target() == Target::Enemy ? 0.6f : 0.4f});
  const Anim anim = AnimationOf(s.category());
  owner->PlaySpriteAnim(anim);
  b.PlayEffect(MasterEnum::Effect::BattleSaturatedBlack);
  b.PlaySound(s.performSE());
  // The looping animation gets one effect for the whole move here, at the owner's mouth or on the
  // enemy's body; per-hit effects come from PerformHit.
  if (anim == Anim::Battle_SpecialLoop) {
    if (s.effectPlayPos() == MasterEnum::SpecialEffPos::MyMouth) {
      PlaySpecialEffect(*owner, BattleEvent::Place::Mouth, false);
    } else {
      PlaySpecialEffect(*_enemy, BattleEvent::Place::Body, false);
    }
  }
  // The duration is spread evenly: 1.5 seconds over 3 hits gives 0.5. Without a duration or hits
  // the interval is 0, which also avoids dividing by zero.
  const float interval =
      s.hitDuration() > 0.f && s.hitCount() > 0 ? s.hitDuration() / static_cast<float>(s.hitCount()) : 0.f;
  bool anyAvoided = false;
  bool hitFramePassed = false;
  for (int32_t i = 0; i < s.hitCount(); ++i) {
    bool decided = false;
    if (s.target() == Target::Enemy) {
      // Avoidance is decided before the wait for the hit's moment, and PerformHit later acts on
      // the stored result.
      _avoided = _enemy->CheckAvoidDamage(*owner, &s);
      // With this extra effect, a hit that was not avoided is critical without a roll.
      if (!_avoided && s.HasExtraEfffect(MasterEnum::SpecialExEffect::MissHit)) {
        _critical = true;
        decided = true;
      }
    }
    if (!_avoided) {
      if (!decided)
        _critical = Utility::BattleRandomRateCheck(owner->CalcCriticalRate(*_enemy, s.CheckExEffAsAddCRI()));
      // The HP rate is read again for each hit, so HP regained by an earlier hit's drain counts in
      // the next one.
      const float hpRate = owner->status().HPRate();
      _damage =
          owner->CalcDamage(_critical, s.fPower() * s.CheckExEffAsHPRateDmg1(hpRate) * s.CheckExEffAsHPRateDmg2(hpRate),
                            _hitCount + 1, &s);
    }
    // With a play-once animation the first hit waits for the hit frame and the rest for the
    // interval. Otherwise every hit waits for the interval: at 0.5 seconds, three hits fall at
    // about 0.5, 1.0 and 1.5.
    if (!hitFramePassed && owner->IsPlayingOnce()) {
      while (owner->IsPlaying(anim) && !owner->IsAttackHitFrame()) co_yield Next{};
      hitFramePassed = true;
    } else {
      BattleWaitForSeconds wait(interval, &scheduler);
      co_yield wait;
    }
    PerformHit();
    anyAvoided |= _avoided;
    // This must be noted before the per-hit fields are cleared; the balloons after the loop need
    // to know of a critical in any hit.
    _anyCritical |= _damage > 0 && _critical;
    _critical = false;
    _damage = 0;
    _avoided = false;
  }
  // The counter waits until all hits are through, and there is one counter however many hits were
  // avoided.
  if (anyAvoided && _enemy->status().IsEnabledEffect(MasterEnum::StatusEffectKind::AvoidCounter)) {
    co_yield scheduler.StartRoutine(ActionCounter::CoAvoidCounter(_enemy));
  }
  if (owner->breederCtrl != nullptr) owner->breederCtrl->AddGuageSpecial();
  if (s.target() == Target::Enemy && _totalDamage > 0)
    BreederCtrl::ShowAttackBalloons(*owner, *_enemy, _anyCritical, true);

  // Against a defeated enemy the owner finishes a play-once animation first, and the enemy is not
  // put back to idle.
  if (!_enemy->isAlive()) {
    while (owner->IsPlayingOnce()) co_yield Next{};
    owner->PlaySpriteAnim(Anim::Battle_Idle);
    StopCameraAndEffect();
    done = true;
    co_return;
  }
  while (_enemy->IsPlaying(Anim::Battle_Damage)) co_yield Next{};
  _enemy->PlaySpriteAnim(Anim::Battle_Idle);
  owner->PlaySpriteAnim(Anim::Battle_Idle);
  StopCameraAndEffect();
  done = true;
}

void ActionSpecial::PerformHit() {
  const MasterData::Special& s = *_mstSpecial;
  BattleCtrl& b = owner->battle();
  if (s.target() == Target::MySelf) {
    PlaySpecialEffect(*owner, BattleEvent::Place::Body, true);
    b.PlaySound(s.hitSE());
    if (KindOf(s.category()) == MasterEnum::SpecialKind::Heal && s.fPower() > 0.f) owner->Heal(s.fPower(), false);
    if (!s.statusEffects().empty() && ChanceOrAlways(s.fSuccessRate())) AddEffects(*owner, s.statusEffects());
    return;
  }
  if (s.target() != Target::Enemy) return;
  if (_avoided) {
    if (_enemy->breederCtrl != nullptr) _enemy->breederCtrl->AddGuageAvoid();
    // With avoid-counter there is no guard here, because CoAction starts the counter after the
    // last hit.
    if (!_enemy->status().IsEnabledEffect(MasterEnum::StatusEffectKind::AvoidCounter)) _enemy->PlayGuard();
    return;
  }
  // A veil takes one whole hit, its damage and status effects included, and is used up. Of three
  // hits that are not avoided, the first is blocked and the other two go through.
  if (_enemy->status().IsEnabledEffect(MasterEnum::StatusEffectKind::Veil)) {
    b.PlayEffect(MasterEnum::Effect::BattleGuard, BattleEvent::Place::Body, static_cast<int32_t>(_enemy->side()));
    _enemy->status().RemoveStatusEffect(MasterEnum::StatusEffectKind::Veil);
    b.PlaySound(MasterEnum::SoundEffect::GuardAttack);
    return;
  }
  PlaySpecialEffect(*_enemy, BattleEvent::Place::Body, true);
  // An attack picks its sound further down, where a critical hit replaces the special's own hit
  // sound.
  if (KindOf(s.category()) != MasterEnum::SpecialKind::Attack) b.PlaySound(s.hitSE());
  if (KindOf(s.category()) == MasterEnum::SpecialKind::Attack) {
    _hitCount += 1;
    _damage = _enemy->Damage(_damage, _hitCount);
    _totalDamage += _damage;
    owner->UpdateHitCount(_hitCount, _totalDamage);
    _enemy->PlayDamageAnimation();
    // The drain is worked out from the damage the enemy returned, not from the earlier roll.
    const int32_t drain = s.CheckExEffAsDrain(_damage);
    if (drain > 0) {
      owner->Heal(drain, false);
      owner->PlayHealEffect();
    }
    if (_critical) {
      b.PlayCriticalHit();
    } else {
      b.PlaySound(s.hitSE());
    }
  }
  // The chance is rolled for each hit that gets this far, attack or not, so three hits give three
  // chances. A defeated enemy gets no effects.
  if (_enemy->isAlive() && !s.statusEffects().empty() && ChanceOrAlways(s.fSuccessRate())) {
    AddEffects(*_enemy, s.statusEffects());
  }
}

}  // namespace Battle
