/*
 * Charges a fighter's special slots and turns a request into an active special in two stages.
 * Click, OnClickButton or the AI only records a slot; the next unsealed Tick checks it and may
 * make it active, and UseActive then pays for it by emptying the charge and, as a rule, counting a
 * use. Charging halts from activation until UseActive or OnRoundStart clears the active slot. The
 * slots play their sounds through the controller, so Setup must run before they charge.
 */
#include "battle/SpecialCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/AIOperator.h"
#include "battle/BattleCtrl.h"
#include "battle/DragonCtrl.h"
#include "engine/core/Log.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"

namespace Battle {

void SpecialCtrl::Work::Setup(SpecialCtrl* ctrl, const MasterData::Special* special) {
  _ctrl = ctrl;
  // An empty slot carries the None row.
  _special = special != nullptr && special->id() != MasterEnum::Special::None ? special : nullptr;
  _recastTime = _special != nullptr ? _special->recastTime() : 0.f;
  _countupTimer = 0.f;
  _useCount = 0;
}

bool SpecialCtrl::Work::usable() const {
  // A usableNum of 0 sets no limit; with 2, the slot is usable at use counts 0 and 1 and refused
  // at 2.
  return _special != nullptr && (_special->usableNum() == 0 || _useCount < _special->usableNum());
}

float SpecialCtrl::Work::recastRate() const {
  if (_special == nullptr) return 0.f;
  // A recast time of 0 counts as full, which also keeps the division below away from 0.
  if (_recastTime == 0.f) return 1.f;
  return std::clamp(_countupTimer / _recastTime, 0.f, 1.f);
}

void SpecialCtrl::Work::recastRate(float v) {
  if (_special == nullptr || _recastTime == 0.f) return;
  _countupTimer = v < 0.f ? 0.f : v > 1.f ? _recastTime : _recastTime * v;
  if (v >= 1.f) _ctrl->PlaySound(MasterEnum::SoundEffect::SpecialReadyToUse);
}

void SpecialCtrl::Work::ScaleRecastTime(float scale) {
  // Scaling starts from the row's own time, so repeated calls do not compound: a recast of 20
  // scaled by 0.8 twice is 16, not 12.8. The timer is left as it is, so the rate shifts.
  _recastTime = _special != nullptr ? std::max(_special->recastTime() * scale, 0.f) : 0.f;
}

void SpecialCtrl::Work::Charge(float deltaTime) {
  // Also taken when scaling has shortened the recast time below the charge, or when it is 0; no
  // sound is played then.
  if (!(_countupTimer < _recastTime)) {
    _countupTimer = _recastTime;
    return;
  }
  // The cap lands the timer exactly on the recast time, so the rate becomes the exact 1 that
  // castable() compares with.
  _countupTimer = std::min(_countupTimer + deltaTime, _recastTime);
  if (std::fabs(_countupTimer - _recastTime) <= 1e-6f * _recastTime) {
    _ctrl->PlaySound(MasterEnum::SoundEffect::SpecialReadyToUse);
  }
}

std::string SpecialCtrl::Work::usableNumText() const {
  if (_special == nullptr || _special->usableNum() == 0) return {};
  const int32_t left = std::max(_special->usableNum() - _useCount, 0);
  return std::to_string(left) + "/" + std::to_string(_special->usableNum());
}

SpecialCtrl::SpecialCtrl(DragonCtrl* owner) : _owner(owner) {
  const auto& specials = owner->dragonData().specials;
  for (int32_t i = 0; i < SpecialMaxNum; ++i) {
    _works[static_cast<size_t>(i)].Setup(this, specials != nullptr ? specials->GetData(i) : nullptr);
  }
  // Read once, so the owner's operator must be set before this controller is built.
  _buttonInput = owner->battleOperator != nullptr && owner->battleOperator->isHuman();
}

void SpecialCtrl::OnRoundStart() {
  ApplyRecastTimeScalingAbilities();
  _clickedWork = -1;
  _activeWork = -1;
}

void SpecialCtrl::ApplyRecastTimeScalingAbilities() {
  // The ability values are added, not multiplied: -0.2 from the owner and 0.1 from the enemy would
  // give a scale of 0.9.
  float scale = 1.f + _owner->abilityCtrl().CheckReduceRecastTime();
  if (_owner->enemy() != nullptr) scale += _owner->enemy()->abilityCtrl().CheckExtendEnemyRecastTime();
  if (eng::Log::IsInfoHeard()) {
    eng::Log::Info("ApplyRecastTimeScalingAbilities: scale:" + std::to_string(scale) + ", " +
                   (_owner->side() == Side::Left ? "Left" : "Right"));
  }
  ScaleRecastTime(scale);
}

void SpecialCtrl::ScaleRecastTime(float scale) {
  for (Work& w : _works) w.ScaleRecastTime(scale);
}

void SpecialCtrl::ResetRecastTimer() {
  for (Work& w : _works) w.ResetRecastTimer();
}

void SpecialCtrl::SetRecastRate(float rate) {
  for (Work& w : _works) {
    if (w.usable()) w.recastRate(rate);
  }
}

void SpecialCtrl::AddRecastRate(float rate) {
  for (Work& w : _works) {
    if (w.usable()) w.recastRate(std::clamp(w.recastRate() + rate, 0.f, 1.f));
  }
}

const MasterData::Special* SpecialCtrl::slot(int32_t i) const {
  return ValidSlot(i) ? _works[static_cast<size_t>(i)].special() : nullptr;
}

bool SpecialCtrl::IsCastable(int32_t i) const {
  return ValidSlot(i) && _works[static_cast<size_t>(i)].castable();
}

int32_t SpecialCtrl::GetCastableCount() const {
  int32_t n = 0;
  for (int32_t i = 0; i < SpecialMaxNum; ++i) n += IsCastable(i) ? 1 : 0;
  return n;
}

bool SpecialCtrl::IsClickable() const {
  if (_activeWork >= 0) return false;
  const BattleCtrl& battle = _owner->battle();
  if (battle.IsAnyBreederSkillProcessing() || battle.IsAnyRodBurstProcessing()) return false;
  if (_owner->status().IsEnabledEffect(MasterEnum::StatusEffectKind::Sleep)) return false;
  // Stopped time blocks input unless the owner itself is in its special action.
  return _owner->IsActionSpecial() || !battle.TimeProgressStopped;
}

void SpecialCtrl::Click(int32_t i) {
  if (ValidSlot(i) && IsClickable()) _clickedWork = i;
}

void SpecialCtrl::OnClickButton(int32_t i) {
  // A tap that may not be taken now is dropped, silently.
  if (!ValidSlot(i) || !IsClickable()) return;
  PlaySound(MasterEnum::SoundEffect::Decide);
  _clickedWork = i;
}

void SpecialCtrl::PlaySound(MasterEnum::SoundEffect se) const {
  _owner->battle().PlaySound(se);
}

void SpecialCtrl::Tick(float deltaTime) {
  IBattleOperator* op = _owner->battleOperator;
  // A seal drops the pending click and halts charging, but leaves an already active slot alone.
  _sealed = _owner->status().IsEnabledEffect(MasterEnum::StatusEffectKind::Seal);
  if (_sealed) {
    _clickedWork = -1;
    return;
  }
  if (_clickedWork >= 0) {
    // The charge is tested only here, so a tap on a slot still charging is accepted first and
    // dropped now.
    if (IsClickable() && IsCastable(_clickedWork)) _activeWork = _clickedWork;
    _clickedWork = -1;
  } else if (op != nullptr && !op->isHuman() && IsClickable()) {
    // The AI's choice is checked at the next tick, like a tap.
    _clickedWork = AIOperator::SlotOf(static_cast<AIOperator*>(op)->UpdateInput(deltaTime));
  }
  if (_activeWork >= 0 || _owner->battle().TimeProgressStopped) return;
  for (Work& w : _works) {
    if (w.usable()) w.Charge(deltaTime);
  }
}

const MasterData::Special* SpecialCtrl::activeSpecial() const {
  return _activeWork >= 0 ? _works[static_cast<size_t>(_activeWork)].special() : nullptr;
}

void SpecialCtrl::UseActive() {
  if (_activeWork < 0) return;
  Work& w = _works[static_cast<size_t>(_activeWork)];
  w.ResetRecastTimer();
  if (!_owner->abilityCtrl().CheckNoTimeRecast()) w.CountUpUseNum();
  _activeWork = -1;
}

}  // namespace Battle
