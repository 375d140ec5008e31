/*
 * Supplies the achievement list's pages with UIAchievementItem cells through the CreateItem
 * override.
 */
#include "menu/view/UIAchievementItemsRoot.h"

#include "menu/view/UIAchievementItem.h"

namespace Header {

std::unique_ptr<UIScrollItemBase> UIAchievementItemsRoot::CreateItem() {
  return std::make_unique<UIAchievementItem>();
}

}  // namespace Header
