#pragma once
// A page of an enemy screen's list: its rows "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace Areana {

class UIEnemyItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(Areana::UIEnemyItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace Areana
