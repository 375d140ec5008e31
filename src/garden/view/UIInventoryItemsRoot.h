#pragma once
// A page of the item screen's list and its cells.
#include <memory>

#include "app/ProductCell.h"
#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace Garden {

class UIInventoryItem : public ProductCell {};

class UIInventoryItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(Garden::UIInventoryItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override { return std::make_unique<UIInventoryItem>(); }
};

}  // namespace Garden
