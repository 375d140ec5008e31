#pragma once
// A page of the achievement list: its cells "Item0", "Item1", ….
#include <memory>

#include "engine/core/ComponentType.h"
#include "ui/UIScrollItemsRoot.h"

namespace Header {

class UIAchievementItemsRoot : public UIScrollItemsRoot {
  ENG_COMPONENT(Header::UIAchievementItemsRoot)

 protected:
  std::unique_ptr<UIScrollItemBase> CreateItem() override;
};

}  // namespace Header
