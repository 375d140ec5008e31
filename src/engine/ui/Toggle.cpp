/*
 * Holds an on/off value and keeps it in agreement with an optional group. Clicks and submits go
 * through InternalToggle and isOn to Set, which informs the group before raising the toggle's own
 * event.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Fields.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::group(ToggleGroup* g) {
  if (group_ == g) return;
  if (group_) group_->UnregisterToggle(this);
  group_ = g;
  if (group_) {
    group_->RegisterToggle(this);
    // A toggle that joins while on turns the other members off, and their events are raised.
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  // Comes before the event, so this toggle's listeners run after the others have gone off.
  if (group_ && on) group_->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::isOn(bool on) {
  // The last toggle of a group that may not be empty stays on.
  if (!on && group_ && isOn_ && !group_->allowSwitchOff) return;
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  isOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit() {
  InternalToggle();
}

void Toggle::OnEnable() {
  if (group_) group_->RegisterToggle(this);
}

void Toggle::OnRemoved() {
  if (group_) group_->UnregisterToggle(this);
  group_ = nullptr;
}

void Toggle::Fields(FieldVisitor& f) {
  Selectable::Fields(f);
  f("isOn", isOn_);
  f("group", group_);
}

}  // namespace eng
