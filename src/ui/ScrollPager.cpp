/*
 * Keeps page text, arrows and page list in step. Arrows, swipes and Reset all lead to
 * OnViewItemChange, which alone sets _pageIndex and redraws the controls. Initialize comes before
 * Reset, since it finds the scroll and the slots per page.
 */
#include "ui/ScrollPager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"

void ScrollPager::Initialize(eng::Transform* canvas, eng::Transform* win, InfiniteScroll::UpdateItem fill) {
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  // The callbacks hold this pager's address, so it must stay in place while the buttons and scroll
  // can call it.
  _leftArrowButton = ButtonProxy(Layout::RequireNodeRecursive(canvas, "LeftArrow"), [this] { TurnPage(-1); });
  _rightArrowButton = ButtonProxy(Layout::RequireNodeRecursive(canvas, "RightArrow"), [this] { TurnPage(1); });
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging scroll list");
  if (_scroll == nullptr) return;
  // Needed before Initialize, which makes no pages without a template.
  if (_scroll->itemPrototype == nullptr)
    _scroll->itemPrototype = dynamic_cast<eng::RectTransform*>(Layout::Require(_scroll->transform(), "Page"));
  _scroll->Initialize(std::move(fill));
  _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
  if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr) {
    _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
  }
}

void ScrollPager::Reset(int32_t count, int32_t page) {
  // Rounds up: 13 items at 6 per page give 18 / 6 = 3 pages, and no items give 0.
  _pageNum = (count + _uiItemNumInPage - 1) / _uiItemNumInPage;
  page = std::clamp(page, 0, std::max(_pageNum - 1, 0));
  if (_scroll != nullptr) {
    _scroll->SetMaxScrollItem(_pageNum);
    _scroll->SetViewItemIndex(page);
  }
  // Updates text and arrows even when there is no scroll to report the page.
  OnViewItemChange(page);
}

void ScrollPager::TurnPage(int32_t step) {
  const int32_t page = _pageIndex + step;
  if (page >= 0 && page < _pageNum && _scroll != nullptr) _scroll->SetViewItemIndex(page);
}

void ScrollPager::OnViewItemChange(int32_t page) {
  _pageIndex = page;
  // Shown counting from one; an empty list reads 1/1 and has both arrows hidden.
  if (_pageIndexText != nullptr) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}
