#pragma once
// What the records ask of the footer, which lives above them: the money shown again after a change,
// the current dragon's turns after its contract changed, the menu marks of waiting events. The footer registers itself
// while it exists.
#include "engine/core/Slot.h"
#include "foundation/FooterMenu.h"

class IFooterDisplay {
 public:
  virtual void UpdateMoneyDisplay(bool withAnimation) = 0;
  virtual void RefreshTurnDisplay() = 0;
  virtual void SetMenuExclamation(FooterMenu bits, bool active) = 0;

  static eng::Slot<IFooterDisplay>& slot() {
    static eng::Slot<IFooterDisplay> slot;
    return slot;
  }

 protected:
  ~IFooterDisplay() = default;
};
