/*
 * Keeps a small ring of page nodes under a moving content. The front of _itemList shows page
 * currentItemNo and entry a shows currentItemNo + a, while diffPreFramePosition stays at
 * -currentItemNo times the page length; these three must change together. Update shifts the ring
 * as the content scrolls, and SetViewItemIndex rebuilds it for a jump. Call Initialize first, then
 * SetMaxScrollItem, then SetViewItemIndex, as filling depends on the page count.
 */
#include "ui/InfiniteScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundEffectPlayer.h"

void InfiniteScroll::Fields(eng::FieldVisitor& f) {
  f("itemPrototype", itemPrototype);
  f("instantateItemCount", instantateItemCount);
  f("direction", direction);
}

float InfiniteScroll::itemScale() {
  // A negative value means not measured yet, so a template assigned later is still picked up. Once
  // read, the length is kept even if the template changes size.
  if (_itemScale < 0.f && itemPrototype != nullptr) {
    const eng::Rect r = itemPrototype->rect();
    _itemScale = direction == Direction::Vertical ? r.height : r.width;
  }
  return _itemScale;
}

float InfiniteScroll::ScrollPosition() const {
  auto* content = dynamic_cast<eng::RectTransform*>(transform());
  if (content == nullptr) return 0.f;
  const eng::Vector2 a = content->anchoredPosition();
  return direction == Direction::Horizontal ? a.x : -a.y;
}

void InfiniteScroll::SetScrollPosition(float p) {
  auto* content = dynamic_cast<eng::RectTransform*>(transform());
  if (content == nullptr) return;
  eng::Vector2 a = content->anchoredPosition();
  if (direction == Direction::Horizontal) {
    a.x = p;
  } else {
    a.y = -p;
  }
  content->anchoredPosition(a);
}

// q is the distance from the start of the content, page number times page length. Vertical lists
// grow downwards, hence the minus.
void InfiniteScroll::Place(const Item& item, float q) {
  if (item.trans == nullptr) return;
  item.trans->anchoredPosition(direction == Direction::Horizontal ? eng::Vector2{q, 0.f} : eng::Vector2{0.f, -q});
}

void InfiniteScroll::Fill(const Item& item, int32_t page) {
  // Pages outside the list hide their node and skip the callback, so onUpdateItem listeners get
  // valid page numbers only.
  if (page < 0 || page >= _maxItemNum) {
    if (item.go->activeSelf()) item.go->SetActive(false);
    return;
  }
  if (!item.go->activeSelf()) item.go->SetActive(true);
  if (item.item != nullptr) item.item->index(page);
  onUpdateItem.Invoke(page, item.go);
}

void InfiniteScroll::Initialize(UpdateItem callback) {
  _initialized = true;
  // Added before the copies are made, so the callback also receives the first fills below.
  if (callback) onUpdateItem.Add(std::move(callback));
  if (auto* scroll = SceneObjectExtension::GetComponentInParentWithInActive<eng::ScrollRect>(gameObject())) {
    scroll->horizontal = direction == Direction::Horizontal;
    scroll->vertical = direction == Direction::Vertical;
    scroll->content = dynamic_cast<eng::RectTransform*>(transform());
  }
  if (itemPrototype == nullptr) return;
  itemPrototype->gameObject()->SetActive(false);
  const float s = itemScale();
  for (int32_t k = 0; k < instantateItemCount; ++k) {
    eng::GameObject* clone = eng::Instantiate(itemPrototype->gameObject(), transform(), false);
    clone->name(std::to_string(k));
    Item item{clone->GetComponent<UIScrollItemsRoot>(), dynamic_cast<eng::RectTransform*>(clone->transform()), clone};
    Place(item, static_cast<float>(k) * s);
    _itemList.push_back(item);
    if (item.item != nullptr) {
      item.item->Initialize();
      // Taken from the first page that has slots; GetPageItem relies on all pages having the same
      // number.
      if (_inPageItemNum == 0) _inPageItemNum = static_cast<int32_t>(item.item->slotCount());
    }
    Fill(item, k);
    _instantiatedItems.push_back(clone);
  }
}

// The count is in pages, not items. Nodes already placed are not refilled here; SetViewItemIndex
// does that.
void InfiniteScroll::SetMaxScrollItem(int32_t count) {
  if (auto* content = dynamic_cast<eng::RectTransform*>(transform())) {
    eng::Vector2 size = content->sizeDelta();
    const float length = itemScale() * static_cast<float>(count);
    if (direction == Direction::Horizontal) {
      size.x = length;
    } else {
      size.y = length;
    }
    content->sizeDelta(size);
  }
  _maxItemNum = count;
}

void InfiniteScroll::SetViewItemIndex(int32_t index) {
  const float s = itemScale();
  const float p = -static_cast<float>(index) * s;
  SetScrollPosition(p);
  // Stored here so that Update finds the page unchanged and neither plays the page sound nor
  // reports it a second time.
  _viewItemIndex = index;
  // Listeners run before the nodes are moved, so during this call currentItemNo and the node
  // contents still belong to the old window.
  onViewItemChange.Invoke(index);
  diffPreFramePosition = p;
  currentItemNo = index;
  for (size_t a = 0; a < _itemList.size(); ++a) {
    const Item& item = _itemList[a];
    const int32_t page = index + static_cast<int32_t>(a);
    if (!item.go->activeSelf()) item.go->SetActive(true);
    Place(item, static_cast<float>(page) * s);
    Fill(item, page);
  }
}

void InfiniteScroll::PerformPages(const std::function<void(int32_t, eng::GameObject*)>& action) {
  for (size_t a = 0; a < _itemList.size(); ++a) action(currentItemNo + static_cast<int32_t>(a), _itemList[a].go);
}

UIScrollItemsRoot* InfiniteScroll::GetItemsRoot(int32_t pageIndex) const {
  for (const Item& item : _itemList) {
    // Hidden nodes are skipped because Fill leaves their old page index in place.
    if (item.go->activeSelf() && item.item != nullptr && item.item->index() == pageIndex) return item.item;
  }
  return nullptr;
}

UIScrollItemBase* InfiniteScroll::GetPageItem(int32_t itemIndex) const {
  if (_inPageItemNum <= 0) return nullptr;
  // With 6 slots per page, item 14 is on page 2 in slot 14 - 12 = 2. The result is null when that
  // page has no node at the moment.
  const int32_t page = itemIndex / _inPageItemNum;
  UIScrollItemsRoot* root = GetItemsRoot(page);
  return root ? root->slot(static_cast<size_t>(itemIndex - page * _inPageItemNum)) : nullptr;
}

void InfiniteScroll::Update() {
  if (!_initialized || _itemList.empty()) return;
  const float s = itemScale();
  if (s <= 0.f) return;
  const float p = ScrollPosition();
  const auto count = static_cast<int32_t>(_itemList.size());
  // Forward: the front node moves once it lies a full page behind the view. With s = 100, three
  // nodes and currentItemNo 0, p = -201 sends page 0's node to page 3 at distance 300; the
  // difference is then -101 and the loop stops.
  for (int32_t moves = 0; p - diffPreFramePosition < -2.f * s && moves < kMaxMovesPerFrame; ++moves) {
    diffPreFramePosition -= s;
    Item item = _itemList.front();
    _itemList.erase(_itemList.begin());
    _itemList.push_back(item);
    Place(item, static_cast<float>(instantateItemCount + currentItemNo) * s);
    Fill(item, currentItemNo + instantateItemCount);
    ++currentItemNo;
  }
  // Backward: as soon as the view starts before the front page, the last node is reused for the
  // page ahead of it. With s = 100 and currentItemNo 1, p = -99 brings back page 0.
  for (int32_t moves = 0; p - diffPreFramePosition > 0.f && moves < kMaxMovesPerFrame; ++moves) {
    diffPreFramePosition += s;
    Item item = _itemList[static_cast<size_t>(count - 1)];
    _itemList.pop_back();
    _itemList.insert(_itemList.begin(), item);
    --currentItemNo;
    Place(item, static_cast<float>(currentItemNo) * s);
    Fill(item, currentItemNo);
  }
  // Clamped as a float first: a content far beyond the list must not overflow the cast.
  const int32_t last = std::max(_maxItemNum - 1, 0);
  // Rounds to the nearest page: with s = 100, p = -149 gives page 1 and p = -150 gives page 2.
  const float page = p < 0.f ? std::floor((s / 2.f - p) / s) : 0.f;
  const int32_t v = page < static_cast<float>(last) ? static_cast<int32_t>(page) : last;
  if (v != _viewItemIndex) {
    SoundEffectPlayer::Play(MasterEnum::SoundEffect::PageNext);
    _viewItemIndex = v;
    onViewItemChange.Invoke(v);
  }
}
