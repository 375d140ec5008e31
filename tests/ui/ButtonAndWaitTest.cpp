/*
 * Drives buttons, the awaitable waits and the UI animations through simulated touches, back key
 * presses and stepped frames. The fixture puts two buttons on a canvas and records their clicks in
 * one string, so both the number and the order of presses can be compared. Coroutines run on a
 * helper component that notes the frame in which a wait ended, with -1 meaning that it is still
 * waiting. Cases that run several waits reset that mark before starting the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utility.h"
#include "ui/DialogWindow.h"
#include "ui/TapArrow.h"
#include "ui/UIAnimator.h"
#include "ui/UIBlinkAnimation.h"
#include "ui/UIButton.h"
#include "ui/UiTestFixture.h"
#include "ui/WaitForClickButton.h"
#include "ui/WaitForTimeout.h"
#include "ui/WaitForTouchDisplay.h"

namespace {

// Hosts the coroutines under test. Each one writes frameEnded only after its wait has finished, so
// a value of -1 proves that the coroutine is still suspended.
class Flow : public eng::Behaviour {
 public:
  int frameEnded = -1;
  bool backKey = false;
  eng::Routine CoClick(UIButton* button, float timeout) {
    co_await WaitForClickButton(button, timeout);
    frameEnded = eng::Time::frameCount();
  }
  eng::Routine CoTouch() {
    // The wait is a named local rather than a temporary because its backKeyPressed is read after
    // the await has finished.
    WaitForTouchDisplay wait;
    co_await wait;
    backKey = wait.backKeyPressed();
    frameEnded = eng::Time::frameCount();
  }
  eng::Routine CoTimeout(float timeout) {
    // The condition returns false at each poll, so only the time limit can end this wait.
    co_await WaitForTimeout(timeout, [] { return false; });
    frameEnded = eng::Time::frameCount();
  }
};

class ButtonAndWaitTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeSystem();
    eng::GameObject* canvas = eng::GameObject::CreateRect("Canvas");
    canvas->AddComponent<eng::Canvas>();
    // The buttons are 200 wide and centred 300 to either side of the middle. A covers -400 to -200
    // and B covers 200 to 400, so a tap on one cannot hit the other.
    a = MakeButton("A", canvas, -300.f);
    b = MakeButton("B", canvas, 300.f);
    flow = eng::GameObject::Create("Flow")->AddComponent<Flow>();
  }
  UIButton* MakeButton(const char* name, eng::GameObject* canvas, float x) {
    eng::GameObject* go = eng::GameObject::CreateRect(name, canvas->transform());
    auto* rt = dynamic_cast<eng::RectTransform*>(go->transform());
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta({200.f, 100.f});
    rt->anchoredPosition({x, 0.f});
    go->AddComponent<eng::Image>();
    auto* button = go->AddComponent<UIButton>();
    // Each press appends the button's name, so "AB" means A and then B. This is also the one
    // listener that must remain on a button when a wait has removed its own.
    button->onClick().AddListener([this, name] { clicks += name; });
    return button;
  }
  UIButton* a = nullptr;
  UIButton* b = nullptr;
  Flow* flow = nullptr;
  std::string clicks;
};

TEST_F(ButtonAndWaitTest, PressPlaysItsSoundAndLocksOrDisabledButtonsIgnoreTaps) {
  ASSERT_TRUE(eng::test::TapOn("Canvas/A"));
  EXPECT_EQ(clicks, "A");
  EXPECT_EQ(AudioManager::instance()->seWork(0).id, MasterEnum::SoundEffect::Decide);
  // Two separate reasons for ignoring a tap are tried in turn: first the event system is locked by
  // one layer, then the button itself is not interactable. The lock is released in between so that
  // the second tap tests the button alone.
  Utility::SetEventSystemEanble(false, Utility::EventSystemSetEnableLayer::ScreenFadeSystem);
  eng::test::TapOn("Canvas/A");
  Utility::SetEventSystemEanble(true, Utility::EventSystemSetEnableLayer::ScreenFadeSystem);
  a->interactable(false);
  eng::test::TapOn("Canvas/A");
  EXPECT_EQ(clicks, "A");
  // While observed, a disabled button still consumes the back key without pressing.
  a->ObserveBackKey(BackKeyObserver::Priority::SceneUI);
  log().Clear();
  eng::test::PressBack();
  EXPECT_EQ(clicks, "A");
  EXPECT_EQ(log().Count("consume:True"), 1);
  a->interactable(true);
  eng::test::PressBack();
  EXPECT_EQ(clicks, "AA");
  a->UnobserveBackKey();
}

TEST_F(ButtonAndWaitTest, TapArrowGuardLetsOnlyItsButtonThroughUnlessADialogIsOpen) {
  LoadCommonUI();
  // The arrow makes B its owner, and from here on a tap on A is swallowed until the guard is
  // switched off.
  b->SetTapArrow();
  ASSERT_NE(UIButton::tapArrow(), nullptr);
  eng::test::TapOn("Canvas/A");
  EXPECT_EQ(clicks, "");
  *TapArrow::disableTapArrowGuard = true;  // as while a yes/no dialog is open
  eng::test::TapOn("Canvas/A");
  EXPECT_EQ(clicks, "A");
  *TapArrow::disableTapArrowGuard = false;
  a->RemoveTapArrow();  // not its owner
  // Removal by a button that is not the owner is only logged. The arrow stays with B, whose own
  // tap is what finally takes it away.
  EXPECT_TRUE(log().Contains("TapArrow owner is not this:Canvas/A, owner:Canvas/B"));
  eng::test::TapOn("Canvas/B");
  EXPECT_EQ(clicks, "AB");
  EXPECT_EQ(UIButton::tapArrow(), nullptr);
}

TEST_F(ButtonAndWaitTest, ClickWaitEndsByClickBackKeyOrTimeoutAndLeavesNothingBehind) {
  flow->StartCoroutine(flow->CoClick(a, 0.f));  // timeout 0 ends at its first poll
  // No frame has been stepped since the start, so the wait has already ended inside
  // StartCoroutine.
  EXPECT_NE(flow->frameEnded, -1);
  // Only the fixture's listener is left, so the finished wait has removed the one it added.
  EXPECT_EQ(a->onClick().listenerCount(), 1u);
  flow->frameEnded = -1;
  flow->StartCoroutine(flow->CoClick(a, -1.f));
  eng::test::PressBack();  // the back key presses the button
  EXPECT_EQ(clicks, "A");
  Step();
  EXPECT_NE(flow->frameEnded, -1);
  EXPECT_EQ(a->onClick().listenerCount(), 1u);
  log().Clear();
  eng::test::PressBack();
  // With the wait over, nothing observes the back key any more. An observer left behind would take
  // this press and click A a second time.
  EXPECT_TRUE(log().Contains("Did not handle"));
  flow->frameEnded = -1;
  flow->StartCoroutine(flow->CoClick(a, 1.f));
  // The limit is one second: after 0.9 the wait must still be running, and 0.2 later, at 1.1, it
  // must have ended.
  StepSeconds(0.9);
  EXPECT_EQ(flow->frameEnded, -1);
  StepSeconds(0.2);
  EXPECT_NE(flow->frameEnded, -1);
  EXPECT_TRUE(log().Contains("Timeout"));
}

TEST_F(ButtonAndWaitTest, TouchWaitIgnoresTheTapsOfItsFirstTwoFrames) {
  // The touch begins a frame before the wait starts and its end is queued just ahead of it. This
  // imitates the tap that led to the wait, which must not also finish it.
  eng::InputQueue::TouchBegan(0, {10.f, 10.f});
  Step();
  eng::InputQueue::TouchEnded(0, {10.f, 10.f});  // the tap lands in the wait's first frame
  flow->StartCoroutine(flow->CoTouch());
  // Three frames take the wait past the two in which it ignores taps, so the next tap is one that
  // counts.
  Step(3);
  EXPECT_EQ(flow->frameEnded, -1);
  eng::test::Tap({10.f, 10.f});
  Step();
  EXPECT_NE(flow->frameEnded, -1);
  EXPECT_FALSE(flow->backKey);
  flow->frameEnded = -1;
  flow->StartCoroutine(flow->CoTouch());
  eng::test::PressBack();
  Step();
  EXPECT_TRUE(flow->backKey);
}

TEST_F(ButtonAndWaitTest, TimeoutWaitUsesTheWallClock) {
  // Scaled time stands still at 0, so a wait that measured it would never finish. The limit of 0.5
  // falls between the checks at 0.45 and 0.55 seconds.
  eng::Time::timeScale(0.f);
  flow->StartCoroutine(flow->CoTimeout(0.5f));
  StepSeconds(0.45);
  EXPECT_EQ(flow->frameEnded, -1);
  StepSeconds(0.1);
  EXPECT_NE(flow->frameEnded, -1);
  // The time scale is static and outlives this case, so it is put back for the ones that follow.
  eng::Time::timeScale(1.f);
}

TEST_F(ButtonAndWaitTest, ClosingAnimatorTakesHalfAsLongAsOpening) {
  auto* animator = a->gameObject()->AddComponent<UIAnimator>();
  animator->Open();
  // Read before Close is called, because Close replaces the current duration with its own.
  const float open = animator->currentAnimationDuration();
  animator->Close();
  EXPECT_FLOAT_EQ(animator->currentAnimationDuration(), open * 0.5f);
  StepSeconds(open * 0.5 + 0.05);
  EXPECT_FALSE(animator->animating());
}

TEST_F(ButtonAndWaitTest, ASlideEndsWhereTheLayoutPutsItsNodeAfterTheParentWasResized) {
  eng::GameObject* holder = eng::GameObject::CreateRect("Holder");
  eng::GameObject* mover = eng::GameObject::CreateRect("Mover", holder->transform());
  auto* rt = dynamic_cast<eng::RectTransform*>(mover->transform());
  rt->anchorMin({0.5f, 0.f});
  rt->anchorMax({0.5f, 0.f});
  rt->anchoredPosition({0.f, 90.f});
  auto* animator = mover->AddComponent<UIAnimator>();
  // The order matters: with a holder of no height the bottom anchor lies at its centre, so the
  // node's local y is 90. A slide that kept this as its target would end in the wrong place once
  // the holder grows.
  animator->Initialize();  // while the holder has no size yet
  dynamic_cast<eng::RectTransform*>(holder->transform())->sizeDelta({1920.f, 1080.f});
  animator->Open();
  StepSeconds(animator->currentAnimationDuration() + 0.05);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 90.f);
  // The holder is now 1080 high, so its bottom edge is at -540 and the node belongs at -540 + 90 =
  // -450, while its anchored position is still 90.
  EXPECT_FLOAT_EQ(rt->localPosition().y, -540.f + 90.f);
}

TEST_F(ButtonAndWaitTest, BlinksOfOnePresetRunInStep) {
  eng::AssetStore::instance().Overlay("Templates/Blink", R"({"$type": "GameObject", "name": "Blink", "rect": {},
    "components": [{"type": "Image"}, {"type": "UIBlinkAnimation", "_curvePreset": 1}]})");
  auto* blink = eng::Resources::Load<eng::GameObject>("Templates/Blink");
  ASSERT_NE(blink, nullptr);
  eng::GameObject* first = eng::Instantiate(blink);
  // The first copy gets a head start of 17 frames. If each blink counted from its own creation,
  // the two alphas would differ in the loop below.
  Step(17);
  eng::GameObject* second = eng::Instantiate(blink);
  for (int i = 0; i < 40; ++i) {
    Step();
    ASSERT_FLOAT_EQ(first->GetComponent<eng::Image>()->GetAlpha(), second->GetComponent<eng::Image>()->GetAlpha());
  }
  EXPECT_FLOAT_EQ(first->GetComponent<eng::Image>()->GetAlpha(),
                  UIBlinkAnimation::GetPresetAlpha(UIBlinkAnimation::Preset::ListItemCursor));
}

TEST_F(ButtonAndWaitTest, ABlinkCurveComesFromSceneDataInAnyKeyOrder) {
  // The key at time 1 is listed before the key at time 0, so the curve has to put them in time
  // order before it is evaluated.
  eng::AssetStore::instance().Overlay("Templates/OwnBlink", R"({"$type": "GameObject", "name": "Blink", "rect": {},
    "components": [{"type": "Image"}, {"type": "UIBlinkAnimation", "_blinkCurve": {"keys": [
      {"time": 1, "value": 0, "inTangent": -1, "outTangent": -1},
      {"time": 0, "value": 1, "inTangent": -1, "outTangent": -1}]}}]})");
  auto* blink = eng::Resources::Load<eng::GameObject>("Templates/OwnBlink");
  ASSERT_NE(blink, nullptr);
  auto* image = eng::Instantiate(blink)->GetComponent<eng::Image>();
  Step(30);
  EXPECT_NEAR(image->GetAlpha(), 0.5f, 0.05f);  // the linear fade from 1 to 0, half way
  // At 60 frames a second, 30 frames are half a second and 45 are 0.75, where the fade from 1 to 0
  // has reached 0.25. The tolerance of 0.05 allows for about three frames.
  Step(15);
  EXPECT_NEAR(image->GetAlpha(), 0.25f, 0.05f);
}

}  // namespace
