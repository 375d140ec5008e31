#pragma once
// A page of the dragon picker's list: its rows "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

class UIVsDragonItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(UIVsDragonItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};
