#pragma once
// A page of a rod picker's list: its rows "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

class UIVsRodItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(UIVsRodItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};
