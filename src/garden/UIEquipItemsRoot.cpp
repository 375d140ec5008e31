/*
 * Makes the list's slots: CreateItem returns a new UIEquipItem per call.
 */
#include "garden/UIEquipItemsRoot.h"

#include "garden/UIEquipItem.h"

namespace Garden {

std::unique_ptr<UIScrollItemBase> UIEquipItemsRoot::CreateItem() {
  return std::make_unique<UIEquipItem>();
}

}  // namespace Garden
