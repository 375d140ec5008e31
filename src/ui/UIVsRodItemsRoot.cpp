/*
 * Supplies the rod row type for the slots that the base class creates.
 */
#include "ui/UIVsRodItemsRoot.h"

#include "ui/UIVsRodItem.h"

std::unique_ptr<UIScrollItemBase> UIVsRodItemsRoot::CreateItem() {
  return std::make_unique<UIVsRodItem>();
}
