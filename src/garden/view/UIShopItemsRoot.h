#pragma once
// A page of the garden shop's list and its cells.
#include <memory>

#include "app/ProductCell.h"
#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace Garden {

class UIShopItem : public ProductCell {};

class UIShopItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(Garden::UIShopItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override { return std::make_unique<UIShopItem>(); }
};

}  // namespace Garden
