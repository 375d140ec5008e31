/*
 * Opens the message window, toast, header, footer and item dialog together and checks that one
 * ScreenText::Describe call reports them all. It then taps the dialog's button and checks that the
 * waiting coroutine goes on and the dialog's line is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FooterUICtrl.h"
#include "app/GameUiFixture.h"
#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ItemGetDialog.h"
#include "app/NotificationUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestInput.h"
#include "foundation/MasterEnum/Item.h"
#include "frontend/ScreenText.h"
#include "masterdata/Item.h"

namespace {

// The flag turns true only after the co_await on CoOpen has finished, which lets the test see that
// the tap really ended the dialog's wait.
class Host : public eng::Behaviour {
 public:
  eng::Routine CoItem() {
    co_await ItemGetDialog::CoOpen(MasterData::Item::Select(static_cast<MasterEnum::Item>(1)), 2);
    closed = true;
  }
  bool closed = false;
};

using SharedWindowsTextTest = GameUiTest;

TEST_F(SharedWindowsTextTest, TheScreenTextShowsTheSharedWindowsAndATapAnswersTheItemDialog) {
  InfoMessageUICtrl::instance()->Display(InfoMessageWindowType::Default, "Welcome!",
                                         static_cast<MasterEnum::Person>(3));
  NotificationUICtrl::AppearGetMap();
  HeaderUICtrl::SetSeqWinText("Garden");
  FooterUICtrl::SetVisibility(true);
  FooterUICtrl::UpdateAll();
  auto* host = eng::GameObject::Create("host")->AddComponent<Host>();
  host->StartCoroutine(host->CoItem());
  StepSeconds(0.5);
  const std::string screen = ScreenText::Describe();
  EXPECT_NE(screen.find("message (Default) Sunny: \"Welcome!\"\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("toast: \"You received a treasure map!\"\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("header title: \"Garden\"\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("footer: level 1  money 5,000  turn \"---\"\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("item dialog: \"You got 2 × Red Apple!\" x2  (tap ItemGetDialog/UIRoot/Canvas/Win/Button)"),
            std::string::npos)
      << screen;
  // The same path as in the dialog line's tap hint, so the hint itself is shown to work.
  ASSERT_TRUE(eng::test::TapOn("ItemGetDialog/UIRoot/Canvas/Win/Button"));
  // Gives the tap frames to be handled and CoItem a chance to resume before the flag is read.
  Step(2);
  EXPECT_TRUE(host->closed);
  EXPECT_EQ(ScreenText::Describe().find("item dialog"), std::string::npos);
}

}  // namespace
