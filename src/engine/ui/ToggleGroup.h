#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff none may be.
class ToggleGroup : public Behaviour {
  ENG_COMPONENT(ToggleGroup)

 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // `t` was turned on: the others go off.
  void NotifyToggleOn(Toggle* t, bool notify = true);
  bool AnyTogglesOn() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }

  void Fields(FieldVisitor& f) override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace eng
