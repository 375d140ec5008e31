#include "menu/view/MenuPager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/Layout.h"
#include "menu/view/MenuListCell.h"
#include "ui/UIScrollItemsRoot.h"

namespace MISC {

void MenuPager::SetUp(eng::Transform* win, FillCell fill) {
  _fill = std::move(fill);
  if (win == nullptr) return;
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  _leftArrowButton = ButtonProxy(Layout::RequireNodeRecursive(win, "LeftArrow"), [this] {
    if (_pageIndex > 0 && _scroll) _scroll->SetViewItemIndex(_pageIndex - 1);
  });
  _rightArrowButton = ButtonProxy(Layout::RequireNodeRecursive(win, "RightArrow"), [this] {
    if (_pageIndex < _pageNum - 1 && _scroll) _scroll->SetViewItemIndex(_pageIndex + 1);
  });
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging scroll list");
  if (_scroll == nullptr) return;
  _scroll->Initialize([this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
  _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
  if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr)
    _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
}

void MenuPager::Show(int32_t itemCount, int32_t page) {
  _itemCount = std::max<int32_t>(0, itemCount);
  _pageNum = (_itemCount + _uiItemNumInPage - 1) / _uiItemNumInPage;
  page = std::clamp<int32_t>(page, 0, std::max<int32_t>(0, _pageNum - 1));
  if (_scroll == nullptr) {
    OnViewItemChange(page);
    return;
  }
  _scroll->SetMaxScrollItem(_pageNum);
  _scroll->SetViewItemIndex(page);
}

void MenuPager::Refresh() {
  if (_scroll != nullptr) _scroll->RefreshScrollItem();
}

MenuListCell* MenuPager::LiveCell(int32_t index) const {
  if (index < 0 || index >= _itemCount || _scroll == nullptr) return nullptr;
  auto* cell = _scroll->GetPageItem<MenuListCell>(index);
  return cell != nullptr && cell->IsActive() ? cell : nullptr;
}

void MenuPager::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
  if (root == nullptr) return;
  for (size_t k = 0; k < root->slotCount(); ++k) {
    auto* cell = dynamic_cast<MenuListCell*>(root->slot(k));
    if (cell == nullptr) continue;
    const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(k);
    cell->SetActive(index < _itemCount);
    if (index < _itemCount && _fill) _fill(index, *cell);
  }
}

void MenuPager::OnViewItemChange(int32_t page) {
  _pageIndex = page;
  if (_pageIndexText != nullptr) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}

}  // namespace MISC
