#pragma once
// A page of the tips list: its cells "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace MISC {

class UITipsItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(MISC::UITipsItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace MISC
