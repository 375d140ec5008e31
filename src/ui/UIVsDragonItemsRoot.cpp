/*
 * Supplies the dragon row type for the slots that the base class creates.
 */
#include "ui/UIVsDragonItemsRoot.h"

#include "ui/UIVsDragonItem.h"

std::unique_ptr<UIScrollItemBase> UIVsDragonItemsRoot::CreateItem() {
  return std::make_unique<UIVsDragonItem>();
}
