/*
 * Carries a rod burst from the click to its end. OnClick stops time progress and starts CoRun,
 * which plays the start-up, arms the timer and lets time run again; Tick then counts the timer
 * down and hides the icon and blur. _processing marks the start-up and _enableTimer the burst
 * itself, and the two overlap for the last second of the start-up.
 */
#include "battle/RodBurst.h"

#include "battle/BattleCtrl.h"
#include "foundation/VarietyParam.h"

namespace Battle {

BreederCtrl::RodBurst::RodBurst(BreederCtrl* owner, float burstTime) : _owner(owner), _burstTime(burstTime) {}

bool BreederCtrl::RodBurst::IsClickable() const {
  const BattleCtrl& b = _owner->battle();
  return b.inCombat() && !b.TimeProgressStopped && !b.IsAnyBreederSkillProcessing() && !b.IsAnyRodBurstProcessing();
}

void BreederCtrl::RodBurst::UpdateClickable() {
  _interactable = _buttonShown && IsClickable();
}

bool BreederCtrl::RodBurst::OnClick() {
  // Tests the conditions afresh, since _interactable is only as recent as the last
  // UpdateClickable.
  if (!_buttonShown || !IsClickable()) return false;
  BattleCtrl& b = _owner->battle();
  b.PlaySound(MasterEnum::SoundEffect::Decide);
  _processing = true;
  // Set at the click, not in the routine, so no time passes before its first step and a second
  // click is refused at once.
  b.TimeProgressStopped = true;
  _buttonShown = false;
  _interactable = false;
  b.scheduler().StartRoutine(CoRun());
  return true;
}

BattleRoutine BreederCtrl::RodBurst::CoRun() {
  const VarietyParam& vp = VarietyParam::instance();
  BattleCtrl& b = _owner->battle();
  const int32_t side = static_cast<int32_t>(_owner->dragonCtrl()->side());
  co_yield vp.BreederSkillStartDelay;
  _owner->_anim.Pause();
  b.Notify({BattleEvent::Kind::ScreenDim, 0, Side::Left, BattleEvent::Place::Origin, 0.5f});
  b.PlaySound(MasterEnum::SoundEffect::RodBurstPerform);
  b.PlayEffect(MasterEnum::Effect::BattleSpecialAction, BattleEvent::Place::Rod, side);
  co_yield vp.BreederSkillStartDelay2;
  b.Notify({BattleEvent::Kind::SpecialWindow, 0, Side::Left, BattleEvent::Place::Origin, 1.f});
  _textShown = true;
  b.PlaySound(MasterEnum::SoundEffect::GoodStatusEffect);
  // The title fades in; the burst starts once it is up. Counted in battle ticks, so a replay by
  // tick starts it at the same moment.
  co_yield 0.5f;
  // Armed while time is still stopped: Tick returns early until the routine ends, so the second of
  // waiting below costs the burst nothing.
  _enableTimer = _burstTime;
  _icon = IconState::Shown;
  _rodBlur = true;
  co_yield 1.f;
  b.Notify({BattleEvent::Kind::ScreenDim, 0, Side::Left, BattleEvent::Place::Origin, 0.f});
  _owner->_anim.Resume();
  b.Notify({BattleEvent::Kind::SpecialWindow, 0, Side::Left, BattleEvent::Place::Origin, 0.f});
  _textShown = false;
  _processing = false;
  b.TimeProgressStopped = false;
}

void BreederCtrl::RodBurst::Tick(float deltaTime) {
  const BattleCtrl& b = _owner->battle();
  if (!b.inCombat() || b.pause() || b.TimeProgressStopped) return;
  // Zero means no burst is running. The exact comparison works because the end below writes 0
  // itself, not a leftover such as -0.01.
  if (_enableTimer == 0.f) return;
  _enableTimer -= deltaTime;
  // Reaching 0 exactly ends it too, so the icon and the blur never outlast the burst.
  if (_enableTimer <= 0.f) {
    _enableTimer = 0.f;
    _icon = IconState::Hidden;
    _rodBlur = false;
  } else if (_enableTimer <= VarietyParam::instance().RodBurstIconBlinkRemainTime) {
    _icon = IconState::Blinking;
  }
}

}  // namespace Battle
