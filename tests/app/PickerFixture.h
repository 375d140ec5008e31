#pragma once
// The common UI with a contracted dragon, for the shared pickers that the subsystems open.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "foundation/Layout.h"
#include "savedata/DragonData.h"
#include "ui/DialogWindow.h"

class PickerFixture : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    game->currentDragon = DragonData::Create(static_cast<MasterEnum::DragonRace>(101), true);
    Step(2);
  }
  int LayoutMisses() {
    int n = 0;
    for (const auto& e : log().entries()) n += e.channel == Layout::Channel ? 1 : 0;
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
    Step(2);
  }
};
