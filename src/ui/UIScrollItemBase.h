#pragma once
// One item slot of a scroll page; each list supplies its own slot type.
#include <cstdint>

namespace eng {
class GameObject;
}
class UIScrollItemsRoot;

class UIScrollItemBase {
 public:
  virtual ~UIScrollItemBase() = default;
  virtual void Initialize(UIScrollItemsRoot* root, eng::GameObject* node) = 0;
  int32_t itemIndex() const { return _itemIndex; }
  void itemIndex(int32_t index) { _itemIndex = index; }

 private:
  int32_t _itemIndex = -1;
};
