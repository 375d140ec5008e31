/*
 * Makes the medal list's pages create UIRecordMedalItem cells.
 */
#include "menu/view/UIRecordMedalItemsRoot.h"

#include "menu/view/UIRecordMedalItem.h"

namespace MISC {

std::unique_ptr<UIScrollItemBase> UIRecordMedalItemsRoot::CreateItem() {
  return std::make_unique<UIRecordMedalItem>();
}

}  // namespace MISC
