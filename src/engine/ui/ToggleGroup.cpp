/*
 * Tracks the member toggles and, when one turns on, switches the others off through their own
 * setters.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Fields.h"
#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (Toggle* x : toggles_) {
    // Toggle registers both on joining and on every enable, so repeats are expected here.
    if (x == t) return;
  }
  toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
  for (Toggle* x : toggles_) {
    if (x == t || !x->isOn()) continue;
    if (notify) {
      bool keep = allowSwitchOff;
      allowSwitchOff = true;  // let it go off: another one is on now
      x->isOn(false);
      allowSwitchOff = keep;
    } else {
      // The allowSwitchOff check sits in Toggle::isOn, which this path bypasses, so the flag needs
      // no lifting.
      x->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* x : toggles_) {
    if (x->isOn()) return true;
  }
  return false;
}

void ToggleGroup::Fields(FieldVisitor& f) {
  f("allowSwitchOff", allowSwitchOff);
}

}  // namespace eng
