/*
 * Runs one dragon through a battle: what it does on a tick, how hits are worked out and how HP
 * moves. Initialize must come first, since it builds the status, ability and special controllers
 * that the other methods dereference. In combat, Tick either counts the wait down to a beat, lets
 * a special take over, or settles a finished action. Hit count and damage pass from a finished
 * action into the _previous fields, and from there into the next action while the combo timer
 * still runs. Damage, Heal and HealRoundBreak write the HP and report it to the view, which may be
 * null.
 */
#include "battle/DragonCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/AIOperator.h"
#include "battle/BattleCtrl.h"
#include "battle/BattleCurve.h"
#include "battle/BreederCtrl.h"
#include "engine/sys/Format.h"
#include "foundation/BattleRandom.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Ability.h"
#include "masterdata/BattleParamRengeki.h"
#include "masterdata/DragonRace.h"
#include "masterdata/Special.h"
#include "masterdata/StatusEffect.h"
#include "masterdata/TreasureEffect.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/RecordData.h"

namespace Battle {
namespace {
using Anim = SpriteAnim::AnimationName;
using Kind = MasterEnum::StatusEffectKind;
using ExEff = MasterEnum::SpecialExEffect;

// Gives 0 when the effect is not enabled, so code that multiplies by it checks IsEnabledEffect
// first; otherwise the product would drop to 0.
float FPowerOf(const DragonStatus& status, Kind kind) {
  const MasterData::StatusEffect* row = status.GetEnabledStatusEffect(kind);
  return row != nullptr ? row->fPower() : 0.f;
}

}  // namespace

// NaN is caught first because clamp would let it through and casting it to an integer is
// undefined. 2.5 gives 2, 0.3 rounds to 0 and is raised to 1, and 12000 is cut to 10000 and then
// to 9999.
int32_t DragonCtrl::RoundDamage(float x) {
  if (std::isnan(x)) return 1;
  const float r = std::nearbyint(std::clamp(x, 0.f, 10000.f));
  return std::clamp(static_cast<int32_t>(r), 1, 9999);
}

// Stopping at exactly 0 lets Tick test the remaining wait by equality.
void DragonCtrl::WaitTime::Update(float deltaTime) {
  _time = std::max(_time - deltaTime, 0.f);
}

// SPD is read here once, so a later change of speed counts from the next reset, not for the wait
// already running.
void DragonCtrl::WaitTime::Reset(const DragonCtrl& owner) {
  _time = VarietyParam::instance().AttackWaitTime * BattleCurve::SpeedRate(owner.status().SPD());
}

// The old action is stopped before the status it works with is destroyed. The wait is reset after
// the status is built because it reads SPD from it.
void DragonCtrl::Initialize(std::shared_ptr<DragonData> data, DragonCtrl* enemy, Side side) {
  _dragonData = std::move(data);
  _enemy = enemy;
  _side = side;
  StopActionRoutine();
  _status.reset();
  _status.emplace(this, *_dragonData);
  _abilityCtrl.reset();
  _abilityCtrl.emplace(this);
  _specialCtrl.reset();
  _specialCtrl.emplace(this);
  _spriteData = _battle->SpriteDataOf(_dragonData->race);
  PlaySpriteAnim(Anim::Battle_Idle, false, true, 1.f);
  if (battleOperator != nullptr) battleOperator->Initialize(this);
  if (auto* ai = dynamic_cast<AIOperator*>(battleOperator)) ai->InitializeAI(_dragonData->aiSetID);
  _currentHitCount = _currentComboDamage = _previousHitCount = _previousTotalDamge = 0;
  _hitCountContinuesTimer = 0.f;
  _waitTime.Reset(*this);
  if (IBattleView* v = view()) v->OnDragonEntered(*this);
}

void DragonCtrl::ResetDragon(std::shared_ptr<DragonData> data) {
  DragonCtrl* enemy = _enemy;
  Initialize(std::move(data), enemy, _side);
  // Has to follow Initialize, which replaces _specialCtrl with a new one.
  _specialCtrl->ResetRecastTimer();
}

// Drops the action without ClearFinishedAction, so neither the wait nor the carried combo totals
// change. Does nothing when no action is set.
void DragonCtrl::StopActionRoutine() {
  if (_action == nullptr) return;
  if (_action->kind() == Action::Kind::Special) _special.StopCameraAndEffect();
  _action->StopRoutine();
  _action = nullptr;
}

// The sleep pose blocks other animations unless ignorePriority is set, while ifNotPlay keeps a
// running animation from starting over.
void DragonCtrl::PlaySpriteAnim(Anim name, bool ifNotPlay, bool ignorePriority, float speedRate) {
  if (ifNotPlay && IsPlaying(name)) return;
  if (!ignorePriority && IsPlaying(Anim::Garden_Sleep)) return;
  _anim.Play(_spriteData != nullptr ? _spriteData->GetAnimation(name) : nullptr, speedRate, _spriteData);
  // A missing animation still has a name, so the waits on it end.
  _playing = name;
}

// The name alone is not enough: _playing keeps the last name even when the driver is no longer in
// the Play state.
bool DragonCtrl::IsPlaying(Anim name) const {
  return _playing == name && _anim.state() == SpriteAnim::AnimationState::Play;
}

bool DragonCtrl::IsPlayingOnce() const {
  return _anim.state() == SpriteAnim::AnimationState::Play &&
         _anim.wrapMode() == SpriteAnim::SpriteData::WrapMode::Once;
}

bool DragonCtrl::IsAttackHitFrame() const {
  // The flags are a bit set, so the mask finds the hit trigger even when the frame carries other
  // flags; no frame means no hit.
  const SpriteAnim::SpriteData::Frame* frame = _anim.currentFrame();
  return frame != nullptr && (frame->_flags & SpriteAnim::SpriteData::FrameFlag::AttackHitTrigger) !=
                                 SpriteAnim::SpriteData::FrameFlag::None;
}

// Element i of the race pairs with effect i of the row, and it is added when the race favours that
// element above Normal. Needs the status that Initialize builds.
void DragonCtrl::ApplyTreasureEffect() {
  const MasterData::TreasureEffect* row = MasterData::TreasureEffect::Select(_dragonData->GetTreasureNum());
  const MasterData::DragonRace* race = _dragonData->raceData;
  if (row == nullptr || race == nullptr) return;
  for (int32_t i = 0; i < 6; ++i) {
    if (race->GetFavoredLevel(static_cast<StatusElement>(i)) <= FavoredStatusLevel::Normal) continue;
    const MasterEnum::StatusEffect id = row->statusEffects()[static_cast<size_t>(i)];
    if (id != MasterEnum::StatusEffect::None) _status->AddStatusEffect(id);
  }
}

// Factors are multiplied first, then the flat bonuses of a special are added, and the critical
// boost comes last. With POW 100, a defence rate of 0.8, a hit coefficient of 1.2 and the other
// factors at 1, x is 96.
int32_t DragonCtrl::CalcDamage(bool critical, float a, int32_t n, const MasterData::Special* s) {
  const VarietyParam& vp = VarietyParam::instance();
  DragonStatus& me = *_status;
  float x = 0.f;
  // Deals the HP the attacker has lost and returns before the random draw, so defence, criticals
  // and boosts play no part. At 300 of 1000 HP it deals 700; at full HP, RoundDamage still makes
  // it 1.
  if (s != nullptr && s->HasExtraEfffect(ExEff::HPRateDmg3)) {
    x = me.MaxHP() - me.HP();
    return RoundDamage(x);
  }
  const float b = s != nullptr && s->HasExtraEfffect(ExEff::SPDBaseDmg) ? me.SPD() : me.POW();
  // A critical hit skips the defender's defence altogether, as IgnoreDEF does below for a normal
  // one.
  float d = critical ? 1.f : _enemy->CalcDEFAdjustRate();
  if (s != nullptr && s->HasExtraEfffect(ExEff::IgnoreDEF)) d = 1.f;
  const float c = critical ? vp.CriticalDamageRate : 1.f;
  const float r = BattleRandom::Range(vp.RandomDamageRateMin, vp.RandomDamageRateMax);
  const auto& coefs = vp.BattleHitCountDamgeCoefs;
  // Hit n uses entry n - 1, held inside the table: with five entries, hit 8 uses the fifth and hit
  // 0 the first. An empty table is handled apart because the clamp would have an upper bound below
  // its lower one.
  const float coef =
      coefs.empty() ? 1.f
                    : coefs[static_cast<size_t>(std::clamp<int64_t>(n, 1, static_cast<int64_t>(coefs.size())) - 1)];
  x = b * vp.AttackAdjustRate * d * c * a * r * coef;
  if (n >= 2 && me.IsEnabledEffect(Kind::BstMultiBeat)) x = x * FPowerOf(me, Kind::BstMultiBeat);
  if (s != nullptr) {
    if (s->category() == MasterEnum::SpecialCategory::FangAttack && me.IsEnabledEffect(Kind::BstFang)) {
      x = x * FPowerOf(me, Kind::BstFang);
    } else if (s->category() == MasterEnum::SpecialCategory::BreathAttack && me.IsEnabledEffect(Kind::BstBreath)) {
      x = x * FPowerOf(me, Kind::BstBreath);
    }
    x = x + _abilityCtrl->CheckAdditionalSpecialAttackDamage(*s);
    // The floor of 1 applies before the ground and flying extras, so those come on top of it. 40
    // reduced by 60 gives 1, and an extra of 10 makes 11.
    x = std::max(x - _enemy->abilityCtrl().CheckReduceSpecialAttackDamage(*s), 1.f);
    const MasterData::DragonRace* enemyRace = _enemy->dragonData().raceData;
    if (enemyRace != nullptr) {
      x = x + static_cast<float>(s->CheckExEffAsExDmgGround(enemyRace->klass()));
      x = x + static_cast<float>(s->CheckExEffAsExDmgFlying(enemyRace->klass()));
    }
  }
  // The boost is worked out from the sum so far, flat bonuses included.
  if (critical) x = x + _abilityCtrl->CheckBoostCriticalDamage(x);
  return RoundDamage(x);
}

float DragonCtrl::CalcDEFAdjustRate() const {
  return BattleCurve::DefRate(_status->DEF());
}

// Called on the defender; true means the hit misses. The order of the checks decides which rule
// wins: sure hit, then sleep, then AvoidCounter, then the special's own miss chance, and last the
// AVO roll.
bool DragonCtrl::CheckAvoidDamage(DragonCtrl& attacker, const MasterData::Special* s) {
  DragonStatus& me = *_status;
  if (!(me.HP() > 0.f)) return false;
  const bool sureHit = attacker.status().IsEnabledEffect(Kind::SureHIT) || (s != nullptr && s->sureHit());
  if (sureHit) {
    if (!me.IsEnabledEffect(Kind::IgnoreSureHit)) return false;
    // Passing this roll merely lifts the sure hit; the checks below still decide whether the
    // dragon avoids.
    if (!Utility::BattleRandomRateCheck(FPowerOf(me, Kind::IgnoreSureHit))) return false;
  }
  if (me.IsEnabledEffect(Kind::Sleep)) return false;
  if (me.IsEnabledEffect(Kind::AvoidCounter)) return true;
  if (s != nullptr && s->HasExtraEfffect(ExEff::MissHit)) return s->CheckExEffAsMissHit();
  const float rate = VarietyParam::instance().AvoidRate * BattleCurve::AvoidRate(me.AVO());
  return Utility::BattleRandomRateCheck(rate);
}

// Returns a chance from 0 to 1, not a result. NaN becomes 0, and the defender's IgnoreCRI is
// rolled only when there is a chance left to cancel.
float DragonCtrl::CalcCriticalRate(DragonCtrl& defender, float additionalRate) {
  float c = VarietyParam::instance().CriticalRate * _status->CRI() + additionalRate;
  c = std::isnan(c) ? 0.f : std::clamp(c, 0.f, 1.f);
  if (c > 0.f && defender.status().IsEnabledEffect(Kind::IgnoreCRI) &&
      Utility::BattleRandomRateCheck(FPowerOf(defender.status(), Kind::IgnoreCRI))) {
    c = 0.f;
  }
  return c;
}

int32_t DragonCtrl::Damage(int32_t d, int32_t n) {
  // Outside combat the damage is shown and added to the round total, but HP stays as it is.
  if (!_battle->inCombat()) {
    roundReceivedDamage += d;
    Trace("damage-shown", d, n);
    if (IBattleView* v = view()) v->OnDamageShown(*this, -d, false, n);
    return d;
  }
  DragonStatus& me = *_status;
  if (me.IsEnabledEffect(Kind::Invinsible)) {
    ShowSupportWord("NO DAMAGE!");
    return 0;
  }
  // Taken before HP changes so the cheer comes on crossing half: a drop from 0.55 to 0.45 shows
  // it, a further one to 0.30 does not.
  const float rateBefore = me.HPRate();
  const float oldHP = me.HP();
  me.HP(std::max(me.HP() - static_cast<float>(d), 0.f));
  // The max above makes a fatal blow land on exactly 0. Last stand then leaves 1 HP, so the view
  // and the branches below treat the dragon as alive.
  if (me.HP() == 0.f && _abilityCtrl->CheckLastStand()) me.HP(1.f);
  Trace("damage", d, n);
  if (IBattleView* v = view()) {
    v->OnDamageShown(*this, -d, false, n);
    v->OnHPChanged(*this, me.HP(), oldHP);
  }
  if (me.HP() > 0.f) {
    _abilityCtrl->CheckAdrenaline(me.HPRate());
    if (breederCtrl != nullptr) {
      breederCtrl->AddGuageDamge(static_cast<float>(d) / me.MaxHP());
      if (rateBefore >= 0.5f && me.HPRate() < 0.5f) breederCtrl->SetBalloon(BreederCtrl::BalloonType::Cheer);
    }
  } else {
    me.RemoveAllStatusEffect();
  }
  // Counts the whole blow even when it exceeds the HP left: 500 against 200 HP adds 500.
  roundReceivedDamage += d;
  return d;
}

void DragonCtrl::Heal(float rateForMaxHP, bool directApply) {
  const float amount = std::floor(_status->MaxHP() * rateForMaxHP);
  // The clamp keeps the cast within int32_t; the overload then limits the amount to 9999.
  Heal(static_cast<int32_t>(std::clamp(amount, -1e9f, 1e9f)), directApply);
}

void DragonCtrl::Heal(int32_t amount, bool directApply) {
  if (!_battle->inCombat() && !_battle->inReviveSequence()) return;
  // The flat boost is added before CureDown scales the sum and rounds it up: 100 plus 5 at 0.5
  // gives 52.5, so 53. A direct heal skips both.
  if (!directApply) {
    amount += _abilityCtrl->CheckBoostHeal();
    if (const MasterData::StatusEffect* cure = _status->GetEnabledStatusEffect(Kind::CureDown)) {
      amount = static_cast<int32_t>(std::ceil(cure->fPower() * static_cast<float>(amount)));
    }
  }
  amount = std::clamp(amount, 0, 9999);
  const float oldHP = _status->HP();
  _status->HP(std::min(_status->HP() + static_cast<float>(amount), _status->MaxHP()));
  Trace("heal", amount);
  // Shows the full amount, not the HP gained: healing 50 with 20 missing displays 50.
  ShowHeal(amount, oldHP);
}

void DragonCtrl::ShowHeal(int32_t amount, float oldHP) {
  IBattleView* v = view();
  if (v == nullptr) return;
  v->OnDamageShown(*this, amount, true, 1);
  v->OnHPChanged(*this, _status->HP(), oldHP);
}

// Heals a part of the missing HP, writing it directly, so Heal's combat check and CureDown do not
// apply. With 501 missing and both rates at 0.5, base is 250, extra is 125 and the heal is 375.
void DragonCtrl::HealRoundBreak() {
  DragonStatus& me = *_status;
  const float base = std::floor((me.MaxHP() - me.HP()) * VarietyParam::instance().BattleRoundBreakHPHealRate);
  const float extra = std::floor(_abilityCtrl->CheckBoostRoundBreakHeal() * base);
  const int32_t amount = std::clamp(static_cast<int32_t>(base + extra), 0, 9999);
  const float oldHP = me.HP();
  me.HP(std::min(me.HP() + static_cast<float>(amount), me.MaxHP()));
  Trace("heal-round-break", amount);
  ShowHeal(amount, oldHP);
  PlayHealEffect();
}

void DragonCtrl::PlayHealEffect() {
  _battle->PlayEffect(MasterEnum::Effect::HPHeal, BattleEvent::Place::Body, static_cast<int32_t>(_side));
  _battle->PlaySound(MasterEnum::SoundEffect::HPHeal);
}

void DragonCtrl::PlayGuard() {
  PlaySpriteAnim(Anim::Battle_Guard);
  _battle->PlayEffect(MasterEnum::Effect::BattleGuard, BattleEvent::Place::Body, static_cast<int32_t>(_side));
  _battle->PlaySound(MasterEnum::SoundEffect::GuardAttack);
}

void DragonCtrl::PlayHitEffect(MasterEnum::Effect effect) {
  _battle->PlayEffect(effect, BattleEvent::Place::Hit, static_cast<int32_t>(_side));
}

void DragonCtrl::PlayNormalHitOn(DragonCtrl& defender) {
  if (const MasterData::DragonRace* race = dragonData().raceData) _battle->PlaySound(race->voice2());
  defender.PlayHitEffect(MasterEnum::Effect::BattleHitLow);
}

void DragonCtrl::SetBlur(BattleEvent::Blur blur) {
  _battle->Notify({BattleEvent::Kind::DragonBlur, static_cast<int32_t>(blur), _side});
}

void DragonCtrl::PlayDamageAnimation() {
  if (_status->IsEnabledEffect(Kind::Invinsible)) return;
  if (isAlive()) {
    PlaySpriteAnim(Anim::Battle_Damage);
  } else {
    PlaySpriteAnim(Anim::Battle_DyingDamage, false, true, 1.f);
  }
}

// Takes running totals, not increments, and restarts the combo timer.
void DragonCtrl::UpdateHitCount(int32_t hitCount, int32_t totalDamage) {
  _hitCountContinuesTimer = VarietyParam::instance().BattleHitCountContinuesTime;
  _currentHitCount = hitCount;
  _currentComboDamage = totalDamage;
  if (IBattleView* v = view()) v->OnHit(*this, hitCount, totalDamage);
  if (isLocalPlayer && _battle->countsInRecords()) {
    if (auto game = GameData::current();
        game != nullptr && game->recordData != nullptr && game->recordData->maxGaveDamage < totalDamage) {
      game->recordData->maxGaveDamage = totalDamage;
    }
    if (BattleCtrl::LastMaxGaveDamage() < totalDamage) BattleCtrl::LastMaxGaveDamage(totalDamage);
  }
}

// The _previous fields are left alone, since they are read only while the timer is above 0.
void DragonCtrl::RunOutHitTimer() {
  if (_currentHitCount > 1 && _currentComboDamage > 0) Trace("combo", _currentHitCount, _currentComboDamage);
  if (IBattleView* v = view()) v->OnRunOutHitTimer(*this, _currentHitCount, _currentComboDamage);
  _currentHitCount = 0;
  _currentComboDamage = 0;
  _hitCountContinuesTimer = 0.f;
}

void DragonCtrl::DetermineAction() {
  _beat.Prepare(this);
  _beat.beatCount = DetermineBeatCount();
  // While the timer runs, the new beat continues the combo: after three hits its count starts at
  // 3.
  if (_hitCountContinuesTimer > 0.f) {
    _beat.hitCount(_previousHitCount);
    _beat.totalDamage(_previousTotalDamge);
  }
  _action = &_beat;
  Trace("beat", _beat.beatCount);
  _beat.Begin();
}

int32_t DragonCtrl::GetMaxBeatCount() const {
  int32_t m = VarietyParam::instance().MultiBeatHitCountMax;
  if (const MasterData::StatusEffect* ext = _status->GetEnabledStatusEffect(Kind::ExtendComboLimit)) {
    m += ext->power();
  }
  return m;
}

// A result of 1 is a plain single beat. HP picks the row, HIT scales the chance of a combo, and
// the lottery then picks its length.
int32_t DragonCtrl::DetermineBeatCount() {
  if (_status->IsEnabledEffect(Kind::MaximumCombo)) return GetMaxBeatCount();
  const MasterData::BattleParamRengeki* row = BattleCurve::ComboRow(_status->HPRate());
  if (row == nullptr) return 1;
  const float h = BattleCurve::HitRate(_status->HIT());
  if (!Utility::BattleRandomRateCheck(h * row->incidence())) return 1;
  // The value is dropped, but the draw moves the battle's random sequence on; removing it would
  // change later rolls.
  BattleRandom::value();
  const MasterData::BattleParamRengeki::RateSet* set =
      MasterData::BattleParamRengeki::GetRateSet(*row, GetMaxBeatCount());
  if (set == nullptr) return 1;
  const int32_t i = Utility::LotteryByRateArrayForBattle(set->rateList, set->totalRate);
  // The first lottery entry stands for two beats, so index 0 gives 2 and index 3 gives 5; a
  // negative index falls back to 1.
  return i < 0 ? 1 : i + 2;
}

void DragonCtrl::Tick(float deltaTime) {
  // Runs before the pause check, so animations advance even while combat is paused.
  _anim.Tick(deltaTime);
  if (_battle->inCombat()) {
    if (!_battle->pause()) {
      if (_status->IsEnabledEffect(Kind::Sleep)) StopActionRoutine();
      _status->Tick(deltaTime);
      _abilityCtrl->ProcessingDisplay();
      const float t0 = _hitCountContinuesTimer;
      // Read again because the status tick since the first check may have changed it.
      const bool asleep = _status->IsEnabledEffect(Kind::Sleep);
      if (isAlive() && _enemy->isAlive() && _enemy->IsActionDone() && !asleep) {
        if (!_battle->IsAnyBreederSkillProcessing() && !_battle->IsAnyRodBurstProcessing()) {
          // The combo timer counts down only between actions, so a long action does not use it up.
          if (IsActionDone() && !_battle->TimeProgressStopped) {
            _hitCountContinuesTimer = std::max(_hitCountContinuesTimer - deltaTime, 0.f);
          }
          // Comes before the wait, so a special that is ready goes ahead of a new beat in the same
          // tick.
          TickForSpecial(deltaTime);
          if (_action == nullptr) {
            _waitTime.Update(deltaTime);
            if (_waitTime.remain() == 0.f && _enemy->isAlive() && _enemy->IsActionDone()) DetermineAction();
          } else if (_action->done) {
            ClearFinishedAction();
          }
        }
      } else if (_enemy->isAlive()) {
        // Being asleep, or held up by the enemy's action, breaks the combo at once; against a dead
        // enemy the timer is left as it stands.
        _hitCountContinuesTimer = 0.f;
      }
      // Comparing with the value from the start of the tick reports the end of the combo once, not
      // on later ticks at 0.
      if (t0 > 0.f && _hitCountContinuesTimer == 0.f) RunOutHitTimer();
    }
  } else {
    _status->Tick(deltaTime);
    _abilityCtrl->ProcessingDisplay();
    const float t0 = _hitCountContinuesTimer;
    _hitCountContinuesTimer = std::max(_hitCountContinuesTimer - deltaTime, 0.f);
    if (t0 > 0.f && _hitCountContinuesTimer == 0.f) RunOutHitTimer();
  }
  _specialCtrl->UpdateIconGrayout();
}

void DragonCtrl::TickForSpecial(float deltaTime) {
  if (!IsActionSpecial() && _battle->TimeProgressStopped) return;
  // A delta of 0 lets no time pass for the specials while this dragon's own special runs.
  _specialCtrl->Tick(IsActionSpecial() ? 0.f : deltaTime);
  const MasterData::Special* active = _specialCtrl->activeSpecial();
  if (active == nullptr) return;
  // A special that takes over from an action finished this tick settles it first, as the tick would
  // after the special tick: its combo carries over and a normal attack restarts the wait.
  if (_action != nullptr && _action->done) ClearFinishedAction();
  Action* running = _action;
  if (running != nullptr) {
    running->RequestInterrupt();
    // An action that does not accept yet keeps running, and the next call asks again if the
    // special is still active.
    if (!running->acceptInterrupt()) return;
  }
  // While this is set, the enemy's TickForSpecial returns early unless it is in a special itself,
  // and combo timers hold in combat.
  _battle->TimeProgressStopped = true;
  // Copied out before Prepare because the running action may be _special itself. A beat cut off
  // after 3 hits for 120 hands over 3 and 120.
  const int32_t carriedHits = running != nullptr              ? running->hitCount()
                              : _hitCountContinuesTimer > 0.f ? _previousHitCount
                                                              : 0;
  const int32_t carriedDamage = running != nullptr              ? running->totalDamage()
                                : _hitCountContinuesTimer > 0.f ? _previousTotalDamge
                                                                : 0;
  if (running != nullptr) {
    // An interrupted beat restarts the wait just as a finished one does.
    if (running->kind() == Action::Kind::Beat) _waitTime.Reset(*this);
    running->StopRoutine();
  }
  _special.Prepare(this);
  _special.special(active);
  _special.hitCount(carriedHits);
  _special.totalDamage(carriedDamage);
  _action = &_special;
  Trace("special", static_cast<int32_t>(active->id()));
  _special.Begin();
  _specialCtrl->UseActive();
}

// Needs a non-null action. A special leaves the wait where it was, so the countdown resumes after
// it.
void DragonCtrl::ClearFinishedAction() {
  _previousHitCount = _action->hitCount();
  _previousTotalDamge = _action->totalDamage();
  if (_action->kind() == Action::Kind::Beat) _waitTime.Reset(*this);
  _action = nullptr;
}

void DragonCtrl::OnStatusEffectShown(Kind kind) {
  Trace("effect", static_cast<int32_t>(kind));
  if (IBattleView* v = view()) v->OnStatusEffectText(*this, kind);
}

void DragonCtrl::UpdateSleepDisplay(bool sleeping) {
  if (sleeping) {
    PlaySpriteAnim(Anim::Garden_Sleep, true, true, 1.f);
  } else if (IsPlaying(Anim::Garden_Sleep)) {
    // Needs ignorePriority, as the sleep pose would otherwise refuse the idle one. Other
    // animations on show are not cut off.
    PlaySpriteAnim(Anim::Battle_Idle, false, true, 1.f);
  }
}

void DragonCtrl::ShowSupportWord(const char* word) {
  Trace(word);
  if (IBattleView* v = view()) v->OnSupportWord(*this, word);
}

void DragonCtrl::ShowAbilityBanner(const MasterData::Ability& ability) {
  if (IBattleView* v = view()) v->OnAbilityShown(*this, ability);
}

IBattleView* DragonCtrl::view() const {
  return _battle->view();
}

void DragonCtrl::OnAbilityDisplay(const MasterData::Ability& ability) {
  Trace("ability", static_cast<int32_t>(ability.id()));
}

void DragonCtrl::Trace(const char* what, int32_t a, int32_t b) const {
  // Returning here avoids formatting the line when tracing is off. A traced line reads like "L
  // damage 120 2".
  if (!_battle->trace.enabled) return;
  _battle->trace.Add(static_cast<int32_t>(_battle->tickCount()),
                     eng::sys::Format("{0} {1} {2} {3}", _side == Side::Left ? "L" : "R", what, a, b));
}

}  // namespace Battle
