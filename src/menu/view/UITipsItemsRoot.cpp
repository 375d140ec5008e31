/*
 * Makes the tips list's pages create UITipsItem cells.
 */
#include "menu/view/UITipsItemsRoot.h"

#include "menu/view/UITipsItem.h"

namespace MISC {

std::unique_ptr<UIScrollItemBase> UITipsItemsRoot::CreateItem() {
  return std::make_unique<UITipsItem>();
}

}  // namespace MISC
