/*
 * Raises onClick for a left-button click or a submit while the button is active and interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsActive() && IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
  if (IsActive() && IsInteractable()) onClick.Invoke();
}

}  // namespace eng
