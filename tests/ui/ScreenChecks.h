#pragma once
// Checks shared by the screen fixtures, over whichever fixture sets the screens up: the layout lookups
// that missed and the answer to the open message dialog.
#include <gtest/gtest.h>

#include "foundation/Layout.h"
#include "ui/DialogWindow.h"

namespace uitest {

template <class Fixture>
class ScreenChecks : public Fixture {
 protected:
  int LayoutMisses() {
    int n = 0;
    for (const auto& e : this->log().entries()) n += e.channel == Layout::Channel ? 1 : 0;
    return n;
  }

  // Answers the open message dialog.
  void Answer(bool yes) {
    ASSERT_TRUE(DialogWindow::isOpen());
    if (yes) {
      DialogWindow::instance()->OnClickYes();
    } else {
      DialogWindow::instance()->OnClickNo();
    }
    this->Step(2);
  }
};

}  // namespace uitest
