#pragma once
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENG_COMPONENT(Toggle)

 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes; in a group, turning on turns the others off.
  void isOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_; }
  void group(ToggleGroup* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void Fields(FieldVisitor& f) override;

 protected:
  void OnEnable() override;
  void OnRemoved() override;

 private:
  void Set(bool on, bool notify);
  void InternalToggle();

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace eng
