#pragma once
// A page of the medal list: its cells "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace MISC {

class UIRecordMedalItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(MISC::UIRecordMedalItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace MISC
