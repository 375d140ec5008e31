/*
 * Checks a horizontal list that shows many pages with three recycled nodes, and the scroll rect
 * that snaps it to page starts. Scrolling forward makes the position negative, and each page is
 * 500 wide, so page n starts at -500 * n. The list must be initialized and given its page count
 * and view index before it is scrolled, and the nodes follow a new position when the next frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/FixedScrollRect.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIScrollItemsRoot.h"
#include "ui/UiTestFixture.h"

namespace {

class Slot : public UIScrollItemBase {
 public:
  void Initialize(UIScrollItemsRoot*, eng::GameObject*) override {}
};

// Supplies one empty slot for each item. The page prototype has two item children, so item i sits
// on page i / 2 in slot i % 2.
class Page : public UIScrollItemsRoot {
  ENG_COMPONENT(Page)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override { return std::make_unique<Slot>(); }
};

eng::RectTransform* Rect(eng::GameObject* go) {
  return dynamic_cast<eng::RectTransform*>(go->transform());
}

class ScrollListTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    eng::GameObject* view = eng::GameObject::CreateRect("View");
    scroll = view->AddComponent<FixedScrollRect>();
    eng::GameObject* content = eng::GameObject::CreateRect("Content", view->transform());
    Rect(content)->anchorMin({0.f, 0.5f});
    Rect(content)->anchorMax({0.f, 0.5f});
    eng::GameObject* page = eng::GameObject::CreateRect("Page", content->transform());
    Rect(page)->anchorMin({0.f, 0.5f});
    Rect(page)->anchorMax({0.f, 0.5f});
    Rect(page)->sizeDelta({500.f, 100.f});
    page->AddComponent<Page>();
    eng::GameObject::CreateRect("Item0", page->transform());
    eng::GameObject::CreateRect("Item1", page->transform());
    // The direction and the prototype are set here, before a case calls Initialize, which builds
    // the nodes from them.
    list = content->AddComponent<InfiniteScroll>();
    list->direction = InfiniteScroll::Direction::Horizontal;
    list->itemPrototype = Rect(page);
  }
  FixedScrollRect* scroll = nullptr;
  InfiniteScroll* list = nullptr;
};

TEST_F(ScrollListTest, ThreeNodesRecycleAlongTheListAndPagesOutsideItAreHidden) {
  list->Initialize({});
  list->SetMaxScrollItem(2);
  list->SetViewItemIndex(0);
  ASSERT_EQ(list->itemList().size(), 3u);
  EXPECT_FALSE(list->itemList()[2].go->activeSelf());  // 2 pages, 3 nodes
  // Page 1 holds items 2 and 3, so its second slot has index 3.
  EXPECT_EQ(static_cast<Page*>(list->GetItemsRoot(1))->slot(1)->itemIndex(), 3);
  list->SetMaxScrollItem(10);
  list->SetViewItemIndex(0);
  list->SetScrollPosition(-1250.f);  // two and a half pages on
  Step();
  // At -1250 the three nodes cover pages 1 to 3, so page 0 has lost its node and page 3 has gained
  // one.
  EXPECT_EQ(list->CurrentItemNo(), 1);
  EXPECT_EQ(list->viewItemIndex(), 3);
  EXPECT_NE(list->GetItemsRoot(3), nullptr);
  EXPECT_EQ(list->GetItemsRoot(0), nullptr);
  EXPECT_EQ(list->GetPageItem<Slot>(7)->itemIndex(), 7);
  // Scrolling back before the first page hides the nodes of negative pages.
  list->SetScrollPosition(300.f);
  Step();
  // The first node now stands for page -1, which does not exist, so it is hidden while the view
  // index stays at 0.
  EXPECT_EQ(list->CurrentItemNo(), -1);
  EXPECT_FALSE(list->itemList()[0].go->activeSelf());
  EXPECT_EQ(list->viewItemIndex(), 0);
}

TEST_F(ScrollListTest, TheViewIndexStopsAtTheLastPage) {
  list->Initialize({});
  list->SetMaxScrollItem(4);
  list->SetViewItemIndex(0);
  // With four pages the last index is 3. -1500 reaches it exactly, -2500 would be page 5, and
  // -1e30 gives a page number far beyond the range of an int, so the limit has to hold there too.
  for (float p : {-1500.f, -2500.f, -1e30f}) {
    list->SetScrollPosition(p);
    Step();
    EXPECT_EQ(list->viewItemIndex(), 3) << p;
  }
}

TEST_F(ScrollListTest, SnapsToThePageStartOrAFastFlicksDirection) {
  list->Initialize({});
  list->SetMaxScrollItem(10);
  list->SetViewItemIndex(0);
  eng::PointerEventData e;
  struct Case {
    float p, velocity, target;
  };
  // At rest, -1130 is 2.26 pages along and falls back to page 2, while -1300 is 2.6 along and goes
  // on to page 3. A flick at speed 600 reverses both choices. Positions beyond the ends snap to
  // page 0 or to page 9 at -4500.
  const Case cases[] = {{-1130.f, 0.f, -1000.f},   {-1300.f, 0.f, -1500.f}, {-1130.f, -600.f, -1500.f},
                        {-1300.f, 600.f, -1000.f}, {200.f, 0.f, 0.f},       {-6000.f, 0.f, -4500.f}};
  for (const Case& c : cases) {
    scroll->OnBeginDrag(e);
    list->SetScrollPosition(c.p);
    // Set after the position and before the drag ends, because OnEndDrag picks the target from
    // both values.
    scroll->velocity({c.velocity, 0.f});
    scroll->OnEndDrag(e);
    EXPECT_FLOAT_EQ(scroll->targetAnchorPosition(), c.target) << c.p << " " << c.velocity;
    ASSERT_TRUE(StepUntil([this] { return !scroll->snap(); }, 120));
    EXPECT_FLOAT_EQ(list->ScrollPosition(), c.target);
  }
}

}  // namespace
