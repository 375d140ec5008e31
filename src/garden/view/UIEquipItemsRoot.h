#pragma once
// A page of the equipment screen's list: its cells "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace Garden {

class UIEquipItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(Garden::UIEquipItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace Garden
