#pragma once
// The tutorial's tap arrow: while it stands on a button, other buttons ignore touches (the guard).
#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"

class UIButton;

class TapArrow : public eng::Behaviour {
  ENG_COMPONENT(TapArrow)

 public:
  // While true the guard is off (a yes/no dialog is open).
  static inline eng::ProcessStatic<bool> disableTapArrowGuard{false};

  // Centres the arrow on the button and starts its endless back-and-forth motion.
  void OnSetButtonChild(UIButton* button);

 private:
  eng::Tween _motion;
};
