/*
 * Turns pointer, submit and back-key input into the button's two events. Pointer input must first
 * pass the tap-arrow guard, which lets only the button under a standing arrow through unless the
 * guard is switched off; submit and the back key do not ask it. The arrow and the button it stands
 * on are shared by all buttons, so one arrow is tracked at a time.
 */
#include "ui/UIButton.h"

#include "engine/core/Destroy.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "foundation/SoundEffectPlayer.h"
#include "foundation/Utility.h"
#include "ui/TapArrow.h"

void UIButton::Fields(eng::FieldVisitor& f) {
  Selectable::Fields(f);
  f("_pressSE", _pressSE);
  f("_ignoreTapArrowGuard", _ignoreTapArrowGuard);
}

void UIButton::Press() {
  if (!IsActive() || !IsInteractable()) return;
  if (_pressSE == SoundType::Decide) SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
  if (_pressSE == SoundType::Cancel) SoundEffectPlayer::Play(MasterEnum::SoundEffect::Back);
  m_OnClickUp.Invoke();
}

void UIButton::PressDown() {
  if (!IsActive() || !IsInteractable()) return;
  m_OnClickDown.Invoke();
}

bool UIButton::PassTapArrowGuard() {
  if (!_tapArrow->get() || *TapArrow::disableTapArrowGuard || _ignoreTapArrowGuard) return true;
  if (_tapArrowAttachedButton->get() != this) return false;
  // When pointer down gets here first, the arrow is already gone at the click that follows, which
  // then passes at the first test above.
  RemoveTapArrow();
  return true;
}

void UIButton::OnPointerDown(eng::PointerEventData& e) {
  if (e.button != eng::PointerEventData::InputButton::Left || e.dragging) return;
  // The base handling comes before the guard, so a blocked button still gets it and only
  // onClickDown is held back.
  Selectable::OnPointerDown(e);
  if (!PassTapArrowGuard()) return;
  PressDown();
}

void UIButton::OnPointerClick(eng::PointerEventData& e) {
  if (e.button != eng::PointerEventData::InputButton::Left || e.dragging) return;
  if (!PassTapArrowGuard()) return;
  Press();
}

void UIButton::OnSubmit() {
  Press();
  // The listeners that Press has just run may have disabled the button, so its state is tested
  // again before the pressed look.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartCoroutine(CoFinishSubmit());
}

eng::Routine UIButton::CoFinishSubmit() {
  // A submit has no release to end the pressed look, so this puts the current state back after the
  // fade time. Waiting in real time keeps a stopped time scale from holding it.
  co_await eng::WaitForSecondsRealtime(colors.fadeDuration);
  DoStateTransition(CurrentState(), false);
}

void UIButton::SetTapArrow() {
  TapArrowMaker* maker = TapArrowMaker::slot().current();
  if (maker == nullptr) return;
  TapArrow* arrow = _tapArrow->get();
  if (arrow == nullptr) {
    arrow = maker->InstantiateTapArrow(this);
    if (arrow == nullptr) return;
    *_tapArrow = arrow;
  } else {
    // An arrow that already stands on a button is moved here instead of a second one being made.
    arrow->transform()->SetParent(transform(), false);
  }
  arrow->OnSetButtonChild(this);
  *_tapArrowAttachedButton = this;
}

void UIButton::RemoveTapArrow() {
  TapArrow* arrow = _tapArrow->get();
  UIButton* owner = _tapArrowAttachedButton->get();
  if (arrow == nullptr || owner == nullptr) return;
  if (owner != this) {
    eng::Log::Error("TapArrow owner is not this:" + Utility::MakeHierarchyPath(transform()) +
                    ", owner:" + Utility::MakeHierarchyPath(owner->transform()));
    return;
  }
  eng::Destroy(arrow->gameObject());
  // Both references are cleared together, so the guard opens for all buttons without depending on
  // when the destruction takes effect.
  _tapArrow->reset();
  _tapArrowAttachedButton->reset();
}

void UIButton::ObserveBackKey(BackKeyObserver::Priority priority) {
  BackKeyObserver::AddHandler(BackKeyHandler(), priority);
}

void UIButton::UnobserveBackKey() {
  BackKeyObserver::RemoveHandler(BackKeyHandler());
}

bool UIButton::OnPushBackKey() {
  if (IsActive() && IsInteractable()) m_OnClickUp.Invoke();
  return true;
}

void UIButton::OnRemoved() {
  // A removed button must not stay in the back-key lists, at any of the priorities it was added with.
  for (int32_t p = 0; p < static_cast<int32_t>(BackKeyObserver::Priority::MaxNum); ++p) UnobserveBackKey();
}
