/*
 * Sends touches through the UI event system and checks which button is clicked, and how rects are
 * laid out on a 1920 by 1080 screen. The fixture builds an event system and a root canvas, and its
 * buttons append their names to one string, which so records both the clicks and their order.
 * Touches wait in the input queue until a frame is stepped, by the test itself or inside the tap
 * and swipe helpers. Many touches aim at (960, 540), the screen centre, where a button at position
 * zero sits.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/test/EngineTest.h"
#include "engine/test/TestInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using eng::GameObject;
using eng::RectTransform;
using eng::Vector2;

class EventSystemTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    es = GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    canvasGo = GameObject::CreateRect("UIRoot");
    canvas = canvasGo->AddComponent<eng::Canvas>();
    canvasGo->AddComponent<eng::CanvasScaler>();
  }
  // A button of `size` at anchored position `pos` in the middle of its parent.
  eng::Button* MakeButton(const char* name, Vector2 pos, Vector2 size, eng::Transform* parent = nullptr) {
    GameObject* go = GameObject::CreateRect(name, parent ? parent : canvasGo->transform());
    auto* rt = static_cast<RectTransform*>(go->transform());
    // With both anchors on one point, sizeDelta is the button's full size and does not depend on
    // the parent's.
    rt->anchorMin({0.5f, 0.5f});
    rt->anchorMax({0.5f, 0.5f});
    rt->sizeDelta(size);
    rt->anchoredPosition(pos);
    go->AddComponent<eng::Image>();
    auto* b = go->AddComponent<eng::Button>();
    // Captures the pointer, not the text, so the name must outlive the button; the tests pass
    // literals.
    b->onClick.AddListener([this, name] { clicks += name; });
    return b;
  }
  eng::EventSystem* es = nullptr;
  GameObject* canvasGo = nullptr;
  eng::Canvas* canvas = nullptr;
  std::string clicks;
};

TEST_F(EventSystemTest, RootCanvasCoversTheScreenAndRectsFollowAnchors) {
  auto* root = static_cast<RectTransform*>(canvasGo->transform());
  EXPECT_EQ(root->size(), (Vector2{1920.f, 1080.f}));
  GameObject* corner = GameObject::CreateRect("Corner", canvasGo->transform());
  auto* rt = static_cast<RectTransform*>(corner->transform());
  rt->anchorMin({1.f, 1.f});
  rt->anchorMax({1.f, 1.f});
  rt->pivot({1.f, 1.f});
  rt->sizeDelta({100.f, 50.f});
  rt->anchoredPosition({-10.f, -20.f});
  // The pivot, the top right corner, sits at (1910, 1060); half the size back from it is (1860,
  // 1035).
  EXPECT_EQ(rt->WorldCenter(), (Vector2{1920.f - 60.f, 1080.f - 45.f}));
  // Resizing the parent keeps the child's anchored position.
  root->sizeDelta({1000.f, 500.f});
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{-10.f, -20.f}));
}

TEST_F(EventSystemTest, TapOnPressesTheTopmostButton) {
  MakeButton("Under", {0, 0}, {200, 100});
  MakeButton("Over", {50, 0}, {200, 100});  // later sibling: drawn on top
  ASSERT_TRUE(eng::test::TapOn("UIRoot/Under"));
  EXPECT_EQ(clicks, "Over");  // the centre of Under lies under Over's left part
  // x = 870 is inside Under (860 to 1060) but left of Over (910 to 1110).
  eng::test::Tap({960.f - 90.f, 540.f});
  EXPECT_EQ(clicks, "OverUnder");
  EXPECT_FALSE(eng::test::TapOn("UIRoot/Missing"));
}

TEST_F(EventSystemTest, HitsHonourSortingGroupsMasksAndTheSwitch) {
  MakeButton("A", {0, 0}, {200, 100});
  GameObject* top = GameObject::CreateRect("Top");
  auto* topCanvas = top->AddComponent<eng::Canvas>();
  topCanvas->sortingOrder = 10;
  eng::Button* b = MakeButton("B", {0, 0}, {200, 100}, top->transform());
  auto hits = eng::EventSystem::RaycastAll({960.f, 540.f});
  ASSERT_EQ(hits.size(), 2u);
  // Both buttons cover the point; the higher sortingOrder puts B first.
  EXPECT_EQ(hits[0].gameObject->name(), "B");

  // B drops out of the hits, so the tap at the same point gets through to A.
  top->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  eng::test::TapOn("UIRoot/A");
  EXPECT_EQ(clicks, "A");

  // A clipping rectangle that does not hold the point hides what lies below it.
  GameObject* mask = GameObject::CreateRect("Mask", canvasGo->transform());
  mask->AddComponent<eng::RectMask2D>();
  auto* mrt = static_cast<RectTransform*>(mask->transform());
  mrt->anchorMin({0, 0});
  mrt->anchorMax({0, 0});
  mrt->sizeDelta({10, 10});
  // By size alone this button reaches the screen centre, 2000 px each way from the mask at the
  // corner, but the 10 by 10 mask does not hold that point.
  MakeButton("Clipped", {0, 0}, {4000, 4000}, mask->transform());
  EXPECT_EQ(eng::EventSystem::RaycastAll({960.f, 540.f}).front().gameObject->name(), "A");

  // Input off: nothing is pressed; on again: presses work.
  es->enabled(false);
  eng::test::TapOn("UIRoot/A");
  EXPECT_EQ(clicks, "A");
  es->enabled(true);
  b->interactable(false);
  top->GetComponent<eng::CanvasGroup>()->blocksRaycasts = true;
  eng::test::TapOn("Top/B");
  // A blocked button still takes the press: it does not fall through to A, so no second "A" is
  // added.
  EXPECT_EQ(clicks, "A");  // B is on top but not interactable
}

TEST_F(EventSystemTest, DisablingDuringAPressEndsItWithoutAClick) {
  MakeButton("A", {0, 0}, {200, 100});
  eng::InputQueue::TouchBegan(0, {960.f, 540.f});
  Step();
  es->enabled(false);
  // Switched back on before the release, so what stops the click is the lost press and not a
  // disabled system.
  es->enabled(true);
  eng::InputQueue::TouchEnded(0, {960.f, 540.f});
  Step();
  EXPECT_EQ(clicks, "");
  eng::test::TapOn("UIRoot/A");
  EXPECT_EQ(clicks, "A");
}

TEST_F(EventSystemTest, DragOnAScrollViewCancelsTheClickAndMovesTheContent) {
  GameObject* view = GameObject::CreateRect("View", canvasGo->transform());
  view->AddComponent<eng::Image>();
  auto* scroll = view->AddComponent<eng::ScrollRect>();
  GameObject* content = GameObject::CreateRect("Content", view->transform());
  scroll->content = static_cast<RectTransform*>(content->transform());
  scroll->vertical = false;
  // With inertia the content could glide on after the release, and the exact position below would
  // not hold.
  scroll->inertia = false;
  MakeButton("Item", {0, 0}, {200, 100}, content->transform());
  // Four moves of (-25, -10). The first crosses the threshold and the other three give -75 in x; y
  // is dropped because vertical is off.
  eng::test::Swipe({960.f, 540.f}, {860.f, 500.f}, 4);
  EXPECT_EQ(clicks, "");
  // The drag starts where it crossed the threshold (after the first 25 px), along x only.
  EXPECT_EQ(scroll->content->anchoredPosition(), (Vector2{-75.f, 0.f}));
  // A small movement below the drag threshold still clicks.
  eng::test::Swipe({860.f, 540.f}, {865.f, 540.f}, 1);
  // Item's centre has moved to x = 885, so it spans 785 to 985 and both ends of this swipe are on
  // it.
  EXPECT_EQ(clicks, "Item");
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
  eng::Button* b = MakeButton("A", {0, 0}, {200, 100});
  eng::InputQueue::TouchBegan(0, {960.f, 540.f});
  Step();
  // The object goes at the end of the next frame, so the release arrives when the pressed button
  // no longer exists.
  eng::Destroy(b->gameObject());
  Step();
  eng::InputQueue::TouchEnded(0, {960.f, 540.f});
  Step(2);
  EXPECT_EQ(clicks, "");
}

}  // namespace
