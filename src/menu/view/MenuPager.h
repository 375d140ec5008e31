#pragma once
// The paging of a menu list window on the shared scroll pager, the arrows inside the window: each page's
// cells are menu list cells, those past the last item hidden.
#include <cstdint>
#include <functional>

#include "menu/view/MenuListCell.h"
#include "ui/ScrollPager.h"

namespace eng {
class Transform;
}  // namespace eng

namespace MISC {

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
    return index < _itemCount ? dynamic_cast<T*>(_pager.ShownRow<MenuListCell>(index)) : nullptr;
  }

  int32_t itemCount() const { return _itemCount; }
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }

 private:
  ScrollPager _pager;
  FillCell _fill;
  int32_t _itemCount = 0;
};

}  // namespace MISC
