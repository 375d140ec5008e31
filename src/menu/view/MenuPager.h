#pragma once
// The paging of a menu list window: "PageIndex" shows "{page}/{pages}", "LeftArrow" and "RightArrow"
// move one page and show only where a page lies that way, and the window's InfiniteScroll recycles the
// pages. Cells per page are the slots of one page; cells past the last item are hidden.
#include <cstdint>
#include <functional>

#include "ui/ButtonProxy.h"
#include "ui/InfiniteScroll.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

namespace MISC {

class MenuListCell;

class MenuPager {
 public:
  using FillCell = std::function<void(int32_t index, MenuListCell& cell)>;

  void SetUp(eng::Transform* win, FillCell fill);
  // Pages for that many items, then the page shown (refilled).
  void Show(int32_t itemCount, int32_t page);
  void Refresh();
  // The shown cell of the item, none when its page is not built.
  template <class T>
  T* Cell(int32_t index) const {
    return dynamic_cast<T*>(LiveCell(index));
  }

  int32_t itemCount() const { return _itemCount; }
  int32_t pageIndex() const { return _pageIndex; }
  int32_t pageNum() const { return _pageNum; }

 private:
  MenuListCell* LiveCell(int32_t index) const;
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void OnViewItemChange(int32_t page);

  FillCell _fill;
  eng::Text* _pageIndexText = nullptr;
  InfiniteScroll* _scroll = nullptr;
  ButtonProxy _leftArrowButton;
  ButtonProxy _rightArrowButton;
  int32_t _uiItemNumInPage = 1;
  int32_t _itemCount = 0;
  int32_t _pageIndex = 0;
  int32_t _pageNum = 0;
};

}  // namespace MISC
