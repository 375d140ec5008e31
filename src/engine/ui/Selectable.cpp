/*
 * Derives the widget's selection state from its interactable flag, the canvas groups and the left
 * pointer button. Changes are passed to DoStateTransition, which derived classes can override.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Recomputed, not assumed Normal: a blocking canvas group above still yields Disabled after the
  // flag is turned on.
  DoStateTransition(CurrentState(), false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  pointerDown_ = true;
  DoStateTransition(SelectionState::Pressed, false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  DoStateTransition(CurrentState(), false);
}

// Drops a held press so that it does not survive until the next enable. The state is written
// directly, so overrides of DoStateTransition are not run.
void Selectable::OnDisable() {
  pointerDown_ = false;
  state_ = SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool) {
  state_ = state;
}

void Selectable::Fields(FieldVisitor& f) {
  f("interactable", interactable_);
  f("targetGraphic", targetGraphic);
}

}  // namespace eng
