/*
 * Builds one slot per child node and renumbers the slots when the page changes.
 */
#include "ui/UIScrollItemsRoot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/Layout.h"

void UIScrollItemsRoot::Initialize() {
  _uiItems.clear();
  const int count = transform()->childCount();
  for (int k = 0; k < count; ++k) {
    eng::Transform* child = Layout::Require(transform(), "Item" + std::to_string(k));
    std::unique_ptr<UIScrollItemBase> item = CreateItem();
    // A slot is made even when its node is not found, so slot k keeps matching the node name
    // "Item" + k.
    item->Initialize(this, child ? child->gameObject() : nullptr);
    _uiItems.push_back(std::move(item));
  }
}

void UIScrollItemsRoot::index(int32_t page) {
  // A repeated page ends here, so the slots must exist before the first page is set.
  if (page == _itemIndex) return;
  _itemIndex = page;
  const auto n = static_cast<int32_t>(_uiItems.size());
  // With 5 slots, page 2 gives the indexes 10 to 14.
  for (int32_t k = 0; k < n; ++k) _uiItems[static_cast<size_t>(k)]->itemIndex(page * n + k);
}
