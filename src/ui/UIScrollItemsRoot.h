#pragma once
// A page node of a recycled scroll list: its slots "Item0", "Item1", … take the item indexes of the
// page it holds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/UIScrollItemBase.h"

class UIScrollItemsRoot : public eng::Behaviour {
 public:
  // For k from 0 to the child count − 1: the child "Item" + k gets a slot of the list's own type.
  void Initialize();
  int32_t index() const { return _itemIndex; }
  // Slot k of page v gets the item index v × slot count + k.
  void index(int32_t page);
  size_t slotCount() const { return _uiItems.size(); }
  UIScrollItemBase* slot(size_t k) const { return k < _uiItems.size() ? _uiItems[k].get() : nullptr; }

 protected:
  virtual std::unique_ptr<UIScrollItemBase> CreateItem() = 0;

 private:
  std::vector<std::unique_ptr<UIScrollItemBase>> _uiItems;
  int32_t _itemIndex = -1;
};
