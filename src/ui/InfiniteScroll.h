#pragma once
// A long list shown as a few recycled page nodes: copies of a page template placed along the list's
// axis; as the content moves, the page that left the window moves to the other end and is refilled.
// Scroll position p: the content's anchored x (Horizontal) or minus its anchored y (Vertical); going
// forward makes p negative.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "ui/UIScrollItemsRoot.h"

namespace eng {
class RectTransform;
}

class InfiniteScroll : public eng::Behaviour {
  ENG_COMPONENT(InfiniteScroll)

 public:
  enum class Direction : int32_t { Vertical = 0, Horizontal = 1 };
  struct Item {
    UIScrollItemsRoot* item = nullptr;
    eng::RectTransform* trans = nullptr;
    eng::GameObject* go = nullptr;
  };
  using UpdateItem = eng::Delegate<void(int32_t, eng::GameObject*)>;
  // A frame moves at most this many nodes each way; a large jump is caught up over several frames.
  static constexpr int32_t kMaxMovesPerFrame = 101;

  eng::RectTransform* itemPrototype = nullptr;
  int32_t instantateItemCount = 3;
  Direction direction = Direction::Vertical;
  eng::Event<int32_t, eng::GameObject*> onUpdateItem;
  eng::Event<int32_t> onViewItemChange;

  void Initialize(UpdateItem callback);
  void SetMaxScrollItem(int32_t count);
  void SetViewItemIndex(int32_t index);
  void RefreshScrollItem() { SetViewItemIndex(_viewItemIndex); }
  void PerformPages(const std::function<void(int32_t, eng::GameObject*)>& action);
  UIScrollItemsRoot* GetItemsRoot(int32_t pageIndex) const;
  UIScrollItemBase* GetPageItem(int32_t itemIndex) const;
  template <class T>
  T* GetPageItem(int32_t itemIndex) const {
    return dynamic_cast<T*>(GetPageItem(itemIndex));
  }
  template <class T>
  void PerformItemInPages(int32_t itemIndex, const std::function<void(T*)>& action) const {
    if (T* slot = GetPageItem<T>(itemIndex)) action(slot);
  }
  template <class T>
  void PerformItemsInPage(int32_t pageIndex, const std::function<void(T*)>& action) const {
    UIScrollItemsRoot* root = GetItemsRoot(pageIndex);
    if (root == nullptr) return;
    for (size_t k = 0; k < root->slotCount(); ++k) {
      if (T* slot = dynamic_cast<T*>(root->slot(k))) action(slot);
    }
  }

  int32_t CurrentItemNo() const { return currentItemNo; }
  int32_t viewItemIndex() const { return _viewItemIndex; }
  int32_t maxItemNum() const { return _maxItemNum; }
  const std::vector<Item>& itemList() const { return _itemList; }
  // The page's length along the axis, from the template on first read.
  float itemScale();
  float ScrollPosition() const;
  void SetScrollPosition(float p);

  void Fields(eng::FieldVisitor& f) override;

 protected:
  void Update() override;

 private:
  void Place(const Item& item, float q);
  void Fill(const Item& item, int32_t page);

  std::vector<Item> _itemList;
  float diffPreFramePosition = 0.f;
  int32_t currentItemNo = 0;
  int32_t _inPageItemNum = 0;
  float _itemScale = -1.f;
  bool _initialized = false;
  std::vector<eng::GameObject*> _instantiatedItems;
  int32_t _maxItemNum = 0;
  int32_t _viewItemIndex = -1;
};
