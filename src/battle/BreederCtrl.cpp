/*
 * Runs the breeder beside a dragon: a gauge that fills from combat events and, once full, a rod
 * skill. The status moves from None to Triggered when AddGauge fills the gauge, to
 * WaitEnemyProcessing when the rod's trigger allows it, to Processing when Tick finds the battle
 * quiet, and back to None at the end of CoSkill. CoSkill runs on the battle's scheduler and holds
 * TimeProgressStopped while it applies the rod's effect rows. Balloons, the sprite animation, the
 * rod burst and the thrown rod are kept here too.
 */
#include "battle/BreederCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/BattleCtrl.h"
#include "battle/DragonCtrl.h"
#include "battle/RodBurst.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/AppPath.h"
#include "foundation/Utility.h"
#include "foundation/VarietyParam.h"
#include "masterdata/Rod.h"
#include "masterdata/RodEffect.h"
#include "masterdata/Special.h"
#include "masterdata/SpecialCategory.h"

namespace Battle {
namespace {
using SE = MasterEnum::SoundEffect;
using Fx = MasterEnum::Effect;

int32_t SideIndex(const DragonCtrl& dragon) {
  return static_cast<int32_t>(dragon.side());
}

// A float amount as a whole gain: toward zero, within the 32-bit range (NaN adds nothing).
int32_t Truncate(float add) {
  if (std::isnan(add)) return 0;
  // Clamped before the cast because converting a float outside the 32-bit range is undefined;
  // 2.0e9 lies below the limit of 2147483647. 3.7 becomes 3 and -3.7 becomes -3.
  return static_cast<int32_t>(std::trunc(std::clamp(add, -2.0e9f, 2.0e9f)));
}
}  // namespace

const std::array<const char*, 6> BreederCtrl::BalloonSpriteNames = {
    "", "bal_0201_01", "bal_0301_01", "bal_0401_01", "bal_0101_01", "bal_0501_01"};

BreederCtrl::BreederCtrl(std::optional<std::string> charaID, std::shared_ptr<Inventory::Rod> rodData,
                         const std::array<MasterEnum::Accessory, 3>& acceIDs, DragonCtrl* dragonCtrl)
    : _dragonCtrl(dragonCtrl), _charaID(std::move(charaID)), _rodData(std::move(rodData)), _acceIDs(acceIDs) {
  // The other side finds this breeder through its dragon, as Tick and ShowAttackBalloons do.
  // dragonCtrl must not be null.
  _dragonCtrl->breederCtrl = this;
  if (_rodData != nullptr) {
    for (const MasterData::RodEffect* row : _rodData->mstEffects()) {
      // The trigger types are bits, merged over the rod's rows; HasTrigger then tests for one of
      // them.
      if (row != nullptr) _rodTriggerType |= static_cast<int32_t>(row->triggerType());
    }
  }
  SetBalloon(BalloonType::None);
  if (_charaID) {
    const std::string path = AppPath::LoadPath_CharaSPA(*_charaID);
    _spriteData = eng::Resources::Load<SpriteAnim::SpriteData>(path);
    // Missing sprite data is only logged: PlaySpriteAnim does nothing without it, and the gauge
    // and skill work as usual.
    if (_spriteData == nullptr) {
      eng::Log::Warning("SPA Dataが見つかりません => " + path);
    } else {
      PlaySpriteAnim(SpriteAnim::AnimationName::Battle_Idle);
    }
  }
}

BreederCtrl::~BreederCtrl() = default;

void BreederCtrl::PlaySpriteAnim(SpriteAnim::AnimationName name) {
  if (_spriteData != nullptr) _anim.Play(_spriteData->GetAnimation(name), 1.f, _spriteData);
}

BattleCtrl& BreederCtrl::battle() const {
  return _dragonCtrl->battle();
}

const MasterData::Rod* BreederCtrl::mstRod() const {
  return _rodData != nullptr ? _rodData->mstRod() : nullptr;
}

MasterEnum::Rod BreederCtrl::rodID() const {
  return _rodData != nullptr ? _rodData->ID : MasterEnum::Rod::None;
}

bool BreederCtrl::HasTrigger(MasterEnum::RodTriggerType bit) const {
  return (_rodTriggerType & static_cast<int32_t>(bit)) != 0;
}

float BreederCtrl::guageRate() const {
  const int32_t max = VarietyParam::instance().BreederSkillGuageMax;
  // 250 of 1000 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
  return max > 0 ? static_cast<float>(_guage) / static_cast<float>(max) : 0.f;
}

bool BreederCtrl::rodBurstEnabled() const {
  return _rodBurst != nullptr && _rodBurst->enabled();
}

bool BreederCtrl::IsRodBurstProcessing() const {
  return _rodBurst != nullptr && _rodBurst->processing();
}

void BreederCtrl::InitializeRodBurst(float burstTime) {
  _rodBurst = std::make_unique<RodBurst>(this, burstTime);
}

void BreederCtrl::Tick(float deltaTime) {
  BattleCtrl& b = battle();
  _anim.Tick(deltaTime);
  if (_status == BreederSkillStatus::WaitEnemyProcessing) {
    const DragonCtrl* enemy = _dragonCtrl->enemy();
    const BreederCtrl* other = enemy != nullptr ? enemy->breederCtrl : nullptr;
    const bool otherIdle = other == nullptr || other->skillStatus() != BreederSkillStatus::Processing;
    // Two skills must not run at once, and no dragon may be in the middle of an action. A rod with
    // the dead trigger skips the remaining tests, since it has to work when a dragon is dead and
    // combat has stopped.
    if (otherIdle && !b.IsAnyDragonActioning() && (IsRodTriggerTypeDead() || (b.inCombat() && !b.IsAnyDragonDead()))) {
      // Set before the routine starts, so that the other breeder's Tick sees Processing and waits.
      // CoSkill undoes both this and the stopped time when it ends.
      _status = BreederSkillStatus::Processing;
      b.TimeProgressStopped = true;
      b.scheduler().StartRoutine(CoSkill());
    }
  } else if (_status == BreederSkillStatus::Triggered && IsRodTriggerTypeInstant()) {
    // Being an else branch, this leaves the start of the skill to a later tick at the earliest. A
    // rod without the instant trigger stays Triggered until CheckTriggeredDeadSkill moves it on.
    _status = BreederSkillStatus::WaitEnemyProcessing;
  }
  if (_balloonDisableTimer > 0.f) {
    _balloonDisableTimer -= deltaTime;
    if (_balloonDisableTimer <= 0.f) SetBalloon(BalloonType::None);
  }
  if (_rodBurst != nullptr) {
    _rodBurst->UpdateClickable();
    _rodBurst->Tick(deltaTime);
  }
}

void BreederCtrl::FrameUpdate(float deltaTime) {
  _thrownRod.Step(deltaTime);
}

// Gains count only in status None, so the gauge stands still from the moment it is full until the
// skill is over. With a maximum of 1000, a gauge of 990 and a gain of 25, it stops at 1000 and the
// status becomes Triggered.
void BreederCtrl::AddGauge(int32_t add) {
  if (_status != BreederSkillStatus::None) return;
  // Adding 0.5 before truncating rounds a positive gain to the nearest whole: at a rate of 1.5, a
  // gain of 5 becomes 7.5 and then 8.
  if (rodBurstEnabled()) add = Truncate(VarietyParam::instance().RodBurstEffectRate * static_cast<float>(add) + 0.5f);
  const int32_t max = VarietyParam::instance().BreederSkillGuageMax;
  // Also keeps a maximum of 0 from triggering the skill, as the gauge then counts as full without
  // a gain.
  if (_guage >= max) return;
  // Summed in 64 bits because a large gain could overflow 32; a negative gain stops at 0.
  const int64_t sum = static_cast<int64_t>(_guage) + add;
  _guage = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, max));
  if (_guage >= max) _status = BreederSkillStatus::Triggered;
}

void BreederCtrl::AddGauge(float add) {
  AddGauge(Truncate(add));
}

void BreederCtrl::AddGuageAttack(float damageRate) {
  const MasterData::Rod* rod = mstRod();
  if (rod == nullptr) return;
  // NaN is replaced first because clamp would let it through to the curve.
  const float rate = std::isnan(damageRate) ? 0.f : std::clamp(damageRate, 0.f, 1.f);
  AddGauge(VarietyParam::instance().BreederSkillRate_Attack.Evaluate(rate) * rod->rateAttack());
}

void BreederCtrl::AddGuageDamge(float damageRate) {
  const MasterData::Rod* rod = mstRod();
  if (rod == nullptr) return;
  const float rate = std::isnan(damageRate) ? 0.f : std::clamp(damageRate, 0.f, 1.f);
  AddGauge(VarietyParam::instance().BreederSkillRate_Damage.Evaluate(rate) * rod->rateDamage());
}

void BreederCtrl::AddGuageAvoid() {
  if (const MasterData::Rod* rod = mstRod()) AddGauge(rod->rateAvoid());
}

void BreederCtrl::AddGuageMultiBeat() {
  if (const MasterData::Rod* rod = mstRod()) AddGauge(rod->rateMulti());
}

void BreederCtrl::AddGuageSpecial() {
  if (const MasterData::Rod* rod = mstRod()) AddGauge(rod->rateSpecial());
}

// The rate is a share of the maximum: 0.5 of 1000 adds 500. It goes through AddGauge, so the
// status rule and the burst rate apply here too.
void BreederCtrl::AddGuageForDebug(float rate) {
  AddGauge(rate * static_cast<float>(VarietyParam::instance().BreederSkillGuageMax));
}

void BreederCtrl::ResetGuage() {
  _guage = 0;
}

void BreederCtrl::SetBalloon(BalloonType type) {
  const auto i = static_cast<int32_t>(type);
  // None and values out of range take the balloon down and stop its timer.
  if (i <= 0 || i >= static_cast<int32_t>(BalloonType::MaxNum)) {
    _balloon = BalloonType::None;
    _balloonDisableTimer = 0.f;
    return;
  }
  _balloon = type;
  _balloonDisableTimer = VarietyParam::instance().BreederBalloonDisplayDuration;
}

void BreederCtrl::ShowAttackBalloons(DragonCtrl& attacker, DragonCtrl& target, bool critical, bool special) {
  // A critical hit takes precedence, so a critical special shows the critical balloons and not the
  // special one.
  if (critical) {
    if (attacker.breederCtrl != nullptr) attacker.breederCtrl->SetBalloon(BalloonType::CriticalAttack);
    if (target.breederCtrl != nullptr) target.breederCtrl->SetBalloon(BalloonType::ReceiveCritical);
  } else if (special && attacker.breederCtrl != nullptr) {
    attacker.breederCtrl->SetBalloon(BalloonType::SPAttack);
  }
}

// Moves a full gauge on to the waiting state for rods with the dead trigger; with a gauge not yet
// full it does nothing. Tick then starts the skill.
void BreederCtrl::CheckTriggeredDeadSkill() {
  if (!IsRodTriggerTypeDead() || _status != BreederSkillStatus::Triggered) return;
  eng::Log::Info("Trigger dead breeder skill. Rod_" + eng::sys::Format("{0:D4}", static_cast<int32_t>(rodID())));
  _status = BreederSkillStatus::WaitEnemyProcessing;
}

DragonCtrl& BreederCtrl::TargetOf(const MasterData::RodEffect& row) const {
  DragonCtrl* enemy = _dragonCtrl->enemy();
  // Falls back to the breeder's own dragon when there is no enemy, so the reference is valid in
  // both cases.
  return row.target() == MasterEnum::RodTarget::MySelf || enemy == nullptr ? *_dragonCtrl : *enemy;
}

// Plays the skill in steps, with a delay at each co_yield: dim the screen, show the window, then
// apply the rows. The breeder's animation is paused during the introduction and resumed before the
// effects.
BattleRoutine BreederCtrl::CoSkill() {
  const VarietyParam& vp = VarietyParam::instance();
  BattleCtrl& b = battle();
  const int32_t side = SideIndex(*_dragonCtrl);
  co_yield vp.BreederSkillStartDelay;
  _anim.Pause();
  b.Notify({BattleEvent::Kind::ScreenDim, 0, Side::Left, BattleEvent::Place::Origin, 0.5f});
  b.PlaySound(SE::RodPerform);
  b.PlayEffect(Fx::BattleSpecialAction, BattleEvent::Place::Rod, side);
  co_yield vp.BreederSkillStartDelay2;
  b.Notify(
      {BattleEvent::Kind::SpecialWindow, static_cast<int32_t>(rodID()), Side::Left, BattleEvent::Place::Origin, 1.f});
  b.Notify({BattleEvent::Kind::ScreenDim, 0, Side::Left, BattleEvent::Place::Origin, 0.f});
  co_yield vp.BreederSkillStartDelay3;
  // Emptied while the status is still Processing, so gains during the rest of the skill are
  // ignored and the next one starts from 0.
  ResetGuage();
  _anim.Resume();
  // The rod cannot change while its skill runs; the rows are read once.
  static const std::vector<const MasterData::RodEffect*> kNone;
  // Without a rod the list is empty: the loops do nothing, but the routine still reaches its end
  // and lets time go on.
  const std::vector<const MasterData::RodEffect*>& rows = _rodData != nullptr ? _rodData->mstEffects() : kNone;
  for (const MasterData::RodEffect* row : rows) {
    if (row != nullptr) b.PlayEffect(Fx::BattleBreederSkill, BattleEvent::Place::Origin, SideIndex(TargetOf(*row)));
  }
  co_yield 0.5f;
  for (const MasterData::RodEffect* row : rows) {
    if (row == nullptr) continue;
    DragonCtrl& target = TargetOf(*row);
    if (row->special() != MasterEnum::Special::None) {
      const MasterData::Special* special = MasterData::Special::Select(row->special());
      const MasterData::SpecialCategory* category =
          special != nullptr ? MasterData::SpecialCategory::Select(special->category()) : nullptr;
      // A special or category that is not found gives None, which ends in the error log below.
      // Heal can only come from a special that was found, so the pointer is valid in the first
      // branch.
      const MasterEnum::SpecialKind kind = category != nullptr ? category->kind() : MasterEnum::SpecialKind::None;
      if (kind == MasterEnum::SpecialKind::Heal && special->fPower() > 0.f) {
        target.Heal(special->fPower(), false);
        target.PlayHealEffect();
      } else if (kind != MasterEnum::SpecialKind::Heal) {
        eng::Log::Error(
            eng::sys::Format("ブリーダースキルの必殺技効果はHeal以外に対応していません id:{0}, categoryKind:{1}",
                             static_cast<int32_t>(row->special()), static_cast<int32_t>(kind)));
      }
    }
    if (!row->statusEffect().empty()) {
      target.status().AddStatusEffects(row->statusEffect().data(), static_cast<int32_t>(row->statusEffect().size()));
    }
    DealSpecificSkill(*row, target);
  }
  b.Notify({BattleEvent::Kind::SpecialWindow, 0, Side::Left, BattleEvent::Place::Origin, 0.f});
  // From here gains count again and the other breeder's waiting skill may start.
  _status = BreederSkillStatus::None;
  b.TimeProgressStopped = false;
}

void BreederCtrl::DealSpecificSkill(const MasterData::RodEffect& mstEffect, DragonCtrl& targetDragon) {
  switch (mstEffect.rodFeature()) {
    case MasterEnum::RodFeature::Revive:
      eng::Log::Info(std::string("Perform Heroic Rod. Dragon will be revival. side:") +
                     (targetDragon.side() == Side::Left ? "Left" : "Right"));
      battle().StartReviveSequence(targetDragon.side(), mstEffect.fPower());
      break;
    // Fills the recast of the breeder's own dragon, whatever target the row names.
    case MasterEnum::RodFeature::SkillGuageFull: _dragonCtrl->specialCtrl().SetRecastRate(1.f); break;
    case MasterEnum::RodFeature::Random:
      // If the check succeeds, both dragons get CureDown; otherwise the target alone is healed.
      if (Utility::BattleRandomRateCheck(mstEffect.fPower())) {
        targetDragon.status().AddStatusEffect(MasterEnum::StatusEffectKind::CureDown, 1);
        if (DragonCtrl* opponent = targetDragon.enemy()) {
          opponent->status().AddStatusEffect(MasterEnum::StatusEffectKind::CureDown, 1);
        }
      } else {
        targetDragon.Heal(1.f, true);
        targetDragon.PlayHealEffect();
      }
      break;
    default: break;
  }
}

void BreederCtrl::DropRod() {
  const VarietyParam& vp = VarietyParam::instance();
  eng::Vector2 direction = vp.LoserRodThrowAngle;
  // The angle is given for the left side and mirrored for the right: an x of 0.5 becomes -0.5.
  // direction is a copy, so the shared parameter keeps its value.
  if (_dragonCtrl->side() == Side::Right) direction.x = -direction.x;
  _thrownRod.Throw(direction, vp.LoserRodThrowForce, vp.LoserRodThrowGravity, vp.LoserRodThrowAnglurVelocity);
}

bool BreederCtrl::OnClickRodBurst() {
  return _rodBurst != nullptr && _rodBurst->OnClick();
}

}  // namespace Battle
