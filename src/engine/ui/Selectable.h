#pragma once
// Base of the interactive widgets: the interactable flag (with the canvas groups above), the colour
// block of the target graphic, and the press look.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return interactable_; }
  void interactable(bool on);
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  // Active in the hierarchy and enabled.
  bool IsActive() const { return isActiveAndEnabled(); }

  Graphic* targetGraphic = nullptr;
  ColorBlock colors;
  SelectionState currentSelectionState() const { return state_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  void Fields(FieldVisitor& f) override;

 protected:
  Selectable() = default;
  virtual void DoStateTransition(SelectionState state, bool instant);
  SelectionState CurrentState() const;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  SelectionState state_ = SelectionState::Normal;
};

}  // namespace eng
