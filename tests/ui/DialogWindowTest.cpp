/*
 * Exercises the shared dialog, its variant with an icon and the connection indicator on the loaded
 * common UI. Dialogs are opened through static calls and answered by a tap, by the back key or by
 * calling the click handler directly; then the result, the open state and the button nodes are
 * checked. The window and its last result are shared by all callers, so opening a new dialog
 * resets the result. Coroutines that wait for an answer therefore have to copy it as soon as they
 * resume.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/test/TestInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "ui/ConnectIndicator.h"
#include "ui/DialogWindow.h"
#include "ui/DialogWindowWithIcon.h"
#include "ui/TapArrow.h"
#include "ui/UiTestFixture.h"

namespace {

using Result = DialogWindow::Result;
constexpr const char* kButtons = "DialogWindow/DialogCanvas/Root/Buttons/";

class Host : public eng::Behaviour {
 public:
  Result answer = Result::None;
  bool done = false;
  // The result is copied on resuming, so a dialog opened later cannot change the answer this
  // coroutine received.
  eng::Routine CoAsk() {
    co_await DialogWindow::CoOpenYesNo("Really?");
    answer = DialogWindow::result();
    done = true;
  }
  eng::Routine CoIcon() {
    co_await DialogWindowWithIcon::CoOpenYesNo("Drop it?", nullptr, {10.f, 20.f});
    done = true;
  }
};

class DialogWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
    LoadCommonUI();
  }
  eng::GameObject* Node(const std::string& name) { return Find(std::string(kButtons) + name); }
  // The node is used without a null check, so the name must be one that exists under the buttons
  // root.
  bool Shown(const std::string& name) { return Node(name)->activeSelf(); }
  std::string Label(const std::string& name) { return Node(name)->GetComponentInChildren<eng::Text>(true)->text(); }
};

TEST_F(DialogWindowTest, CommonUIHasEveryNodeTheOverlaysLookUp) {
  EXPECT_EQ(LayoutMisses(), 0);
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_NE(Find("DialogWindow/DialogCanvas/Root/Buttons/YesPos"), nullptr);
}

TEST_F(DialogWindowTest, EveryFormShowsItsButtonsAndTheBackKeyAnswersAsItsButtonWould) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*open)();
    bool yes, no, mid;
    Result back;  // None: the back key is consumed without an answer
  };
  const Case cases[] = {
      {"yes/no", [] { DialogWindow::OpenYesNo("Q"); }, true, true, false, Result::No},
      {"yes only", [] { DialogWindow::OpenYes("Q"); }, false, false, true, Result::Yes},
      {"wait notice", [] { DialogWindow::OpenWithoutButtons("Q"); }, false, false, false, Result::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    EXPECT_TRUE(DialogWindow::isOpen());
    EXPECT_EQ(Shown("YesButton"), c.yes);
    EXPECT_EQ(Shown("NoButton"), c.no);
    EXPECT_EQ(Shown("YesButtonMid"), c.mid);
    eng::test::PressBack();
    EXPECT_EQ(DialogWindow::result(), c.back);
    // A back key that gives an answer also closes the window. The notice without buttons has
    // nothing to answer, so it swallows the key and stays open.
    EXPECT_EQ(DialogWindow::isOpen(), c.back == Result::None);
    // Closes the notice that is still open, so the next case starts from a closed window and the
    // last check finds no dialog to take the key.
    DialogWindow::Close();
  }
  // A closed dialog lets the key pass to lower priorities.
  log().Clear();
  eng::test::PressBack();
  EXPECT_EQ(log().Count("Did not handle"), 1);
}

TEST_F(DialogWindowTest, OpenYesWithoutLabelUsesOkAndTapsGoThroughTheHitTest) {
  DialogWindow::OpenYes("Notice");
  EXPECT_EQ(Label("YesButtonMid"), LTX::Common_OK());
  StepSeconds(0.6);  // the open animation has ended
  // The tap goes to the button's place on the screen, so it also proves that nothing lies over the
  // button.
  ASSERT_TRUE(eng::test::TapOn(std::string(kButtons) + "YesButtonMid"));
  EXPECT_EQ(DialogWindow::result(), Result::Yes);
  EXPECT_FALSE(DialogWindow::isOpen());
  EXPECT_EQ(Label("YesButtonMid"), "");  // closing empties the labels
}

TEST_F(DialogWindowTest, ReverseSwapsPlacesButLabelsAndCallbacksStayWithTheirButtons) {
  std::string called;
  DialogWindow::OpenYesNo(
      "Q", "Keep", "Drop", [&] { called += "yes"; }, [&] { called += "no"; }, true);
  const auto yesPos = Find(std::string(kButtons) + "YesPos")->transform()->localPosition();
  const auto noPos = Find(std::string(kButtons) + "NoPos")->transform()->localPosition();
  // Only the places are exchanged: the yes button moves to the NoPos marker but keeps its label
  // "Keep" and its yes callback. The markers themselves stay put and serve as the reference.
  EXPECT_EQ(Node("YesButton")->transform()->localPosition(), noPos);
  EXPECT_EQ(Node("NoButton")->transform()->localPosition(), yesPos);
  EXPECT_EQ(Label("YesButton"), "Keep");
  StepSeconds(0.6);
  ASSERT_TRUE(eng::test::TapOn(std::string(kButtons) + "YesButton"));
  EXPECT_EQ(called, "yes");
  // Only the first click after an open counts.
  DialogWindow::instance()->OnClickNo();
  // The window is already answered and closed, so the late No changes neither the result nor the
  // record of callbacks.
  EXPECT_EQ(DialogWindow::result(), Result::Yes);
  EXPECT_EQ(called, "yes");
  // Opening again without reversing puts them back.
  DialogWindow::OpenYesNo("Q", "A", "B");
  EXPECT_EQ(Node("YesButton")->transform()->localPosition(), yesPos);
}

TEST_F(DialogWindowTest, CallbackFindsTheWindowClosedAndCanOpenTheNextDialog) {
  DialogWindow::OpenYesNo(
      "First", [] { DialogWindow::OpenYes("Second"); }, nullptr);
  DialogWindow::instance()->OnClickYes();
  EXPECT_TRUE(DialogWindow::isOpen());
  // The window closes before the callback runs, so the dialog opened inside it stays open. Its
  // result is None because the Yes belonged to the first question.
  EXPECT_EQ(DialogWindow::result(), Result::None);
  EXPECT_TRUE(Shown("YesButtonMid"));
}

// A question closed unanswered (its layer closed, its time ran out) is declined: the routine waiting on
// it ends with No instead of taking the answer of the next dialog, which belongs to another question.
TEST_F(DialogWindowTest, RoutineFormEndsDeclinedWhenItsDialogIsClosedUnanswered) {
  auto* host = eng::GameObject::Create("Host")->AddComponent<Host>();
  host->StartCoroutine(host->CoAsk());
  // The tap arrow guard is lifted while a yes/no dialog is open, so that its buttons can be
  // tapped, and it returns as soon as the dialog closes.
  EXPECT_TRUE(*TapArrow::disableTapArrowGuard);
  DialogWindow::Close();
  EXPECT_FALSE(*TapArrow::disableTapArrowGuard);
  // The coroutine notices the closing on the next frame, before another dialog is opened over its
  // question.
  Step();
  EXPECT_TRUE(host->done);
  EXPECT_EQ(host->answer, Result::No);
  DialogWindow::OpenYesNo("Again");
  // Opening resets the shared result, while the host keeps the No it copied earlier.
  EXPECT_EQ(DialogWindow::result(), Result::None);
  StepSeconds(0.6);
  ASSERT_TRUE(eng::test::TapOn(std::string(kButtons) + "YesButton"));
  EXPECT_EQ(DialogWindow::result(), Result::Yes);
  EXPECT_EQ(host->answer, Result::No);
  DialogWindow::Close();  // a closed dialog keeps its answer
  EXPECT_EQ(DialogWindow::result(), Result::Yes);
}

TEST_F(DialogWindowTest, IconDialogBackKeyAnswersNoThenPassesTheKeyOn) {
  auto* host = eng::GameObject::Create("Host")->AddComponent<Host>();
  host->StartCoroutine(host->CoIcon());
  EXPECT_TRUE(DialogWindowWithIcon::isOpen());
  eng::test::PressBack();
  EXPECT_EQ(DialogWindowWithIcon::result(), DialogWindowWithIcon::Result::No);
  // No frame is stepped after the key press, so the coroutine has finished by the time PressBack
  // returns.
  EXPECT_TRUE(host->done);
  log().Clear();
  eng::test::PressBack();
  EXPECT_EQ(log().Count("Did not handle"), 1);
}

TEST_F(DialogWindowTest, ConnectIndicatorFadesInSpinsAndFadesOut) {
  eng::GameObject* root = Find("ConnectIndicator/Canvas/Root");
  EXPECT_FALSE(root->activeSelf());
  ConnectIndicator::Open();
  ConnectIndicator::Open();  // ignored while open
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(root->GetComponent<eng::CanvasGroup>()->alpha, 1.f);
  EXPECT_NE(Find("ConnectIndicator/Canvas/Root/busy_cursor")->transform()->localEulerAngles().z, 0.f);
  ConnectIndicator::Close();
  // Three frames are far fewer than the fade-out needs, so the root is still active and partly
  // visible when it is opened again.
  Step(3);
  // Opening again while it fades out restarts the fade-in from 0.
  ConnectIndicator::Open();
  // Checked before any frame passes: the alpha drops to 0 at once instead of continuing from where
  // the fade-out had got to.
  EXPECT_FLOAT_EQ(root->GetComponent<eng::CanvasGroup>()->alpha, 0.f);
  ConnectIndicator::Close();
  StepSeconds(0.7);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
