/*
 * Supplies the base list with a new UIEquipItem on each call.
 */
#include "garden/view/UIEquipItemsRoot.h"

#include "garden/view/UIEquipItem.h"

namespace Garden {

std::unique_ptr<UIScrollItemBase> UIEquipItemsRoot::CreateItem() {
  return std::make_unique<UIEquipItem>();
}

}  // namespace Garden
