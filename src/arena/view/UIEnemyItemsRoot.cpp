/*
 * Supplies the concrete row type through the base list's creation hook.
 */
#include "arena/view/UIEnemyItemsRoot.h"

#include "arena/view/UIEnemyItem.h"

namespace Areana {

std::unique_ptr<UIScrollItemBase> UIEnemyItemsRoot::CreateItem() {
  return std::make_unique<UIEnemyItem>();
}

}  // namespace Areana
