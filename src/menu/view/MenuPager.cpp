/*
 * Connects the scroll pager to a list's fill callback: the pager asks for a page, and FillPage
 * hands its cells to the callback with their item indices.
 */
#include "menu/view/MenuPager.h"

#include <algorithm>

namespace MISC {

void MenuPager::SetUp(eng::Transform* win, FillCell fill) {
  _fill = std::move(fill);
  if (win == nullptr) return;
  _pager.Initialize(win, win, [this](int32_t page, eng::GameObject* node) {
    _pager.FillPage<MenuListCell>(page, node, _itemCount, [this](MenuListCell& cell, int32_t index) {
      if (_fill) _fill(index, cell);
    });
  });
}

void MenuPager::Show(int32_t itemCount, int32_t page) {
  // Stored before Reset, since the page callback reads it while filling.
  _itemCount = std::max<int32_t>(0, itemCount);
  _pager.Reset(_itemCount, page);
}

void MenuPager::Refresh() {
  if (InfiniteScroll* scroll = _pager.scroll()) scroll->RefreshScrollItem();
}

}  // namespace MISC
