#pragma once
// The paging of a window whose list is a scroll of pages: the "n/m" page text, the two arrows that
// turn one page, and the item index each slot of a page stands for.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "ui/ButtonProxy.h"
#include "ui/InfiniteScroll.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

class ScrollPager {
 public:
  // The arrows "LeftArrow" and "RightArrow" at any depth below the canvas; the text "PageIndex" and
  // the scroll in the window (a scroll without a page template takes its child "Page"). `fill` refills
  // a page node.
  void Initialize(eng::Transform* canvas, eng::Transform* win, InfiniteScroll::UpdateItem fill);
  // A list of `count` items, shown from the given page (the last one when past it).
  void Reset(int32_t count, int32_t page = 0);
  // As an arrow does: `step` pages on, when that page is there.
  void TurnPage(int32_t step);

  // Hides the page's slots past the list's end, shows the others and hands each to `fill` with its
  // item index.
  template <class Row, class Fill>
  void FillPage(int32_t page, eng::GameObject* node, int32_t count, Fill fill) const {
    auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
    if (root == nullptr) return;
    for (size_t r = 0; r < root->slotCount(); ++r) {
      auto* row = dynamic_cast<Row*>(root->slot(r));
      if (row == nullptr) continue;
      const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(r);
      row->SetActive(index < count);
      if (index < count) fill(*row, index);
    }
  }

  // The shown slot of the item, none when its page is not built.
  template <class Row>
  Row* ShownRow(int32_t index) const {
    Row* row = index >= 0 && _scroll != nullptr ? _scroll->GetPageItem<Row>(index) : nullptr;
    return row != nullptr && row->IsActive() ? row : nullptr;
  }

  InfiniteScroll* scroll() const { return _scroll; }
  int32_t pageIndex() const { return _pageIndex; }
  int32_t pageNum() const { return _pageNum; }
  int32_t uiItemNumInPage() const { return _uiItemNumInPage; }

 private:
  void OnViewItemChange(int32_t page);

  eng::Text* _pageIndexText = nullptr;
  InfiniteScroll* _scroll = nullptr;
  ButtonProxy _leftArrowButton;
  ButtonProxy _rightArrowButton;
  int32_t _uiItemNumInPage = 1;
  int32_t _pageIndex = 0;
  int32_t _pageNum = 0;
};
