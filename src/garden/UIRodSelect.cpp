/*
 * Lets the player pick one owned rod from pages and leaves the choice in state that the caller
 * polls. CoOpen rebuilds _rods from the inventory, sorts it, sizes the scroll and shows the window
 * after a frame; the scroll calls OnUpdateScrollItem to fill a page, and a tapped row goes to
 * SetSelectedItem. Decide, the close button and the back key set _result before calling Close,
 * which hides the window and empties the list. _selectedItem is an index into _rods, with -1 for
 * no choice, so it has meaning only while that list stands.
 */
#include "garden/UIRodSelect.h"

#include <algorithm>

#include "app/InfoMessageUICtrl.h"
#include "app/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/BackKeyObserver.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "masterdata/Rod.h"
#include "savedata/GameData.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIAnimator.h"
#include "ui/UIVsRodItem.h"

namespace {
// SetBackKey adds and removes through this one helper, so both calls carry the same method and
// object.
BackKeyObserver::Handler BackKey(UIRodSelect* picker) {
  return BackKeyObserver::Handler::Bind<&UIRodSelect::OnPushBackKey>(picker);
}

// A failed lookup becomes null here, before the node would be dereferenced.
eng::GameObject* NodeOf(eng::Transform* root, std::string_view path) {
  eng::Transform* t = Layout::RequireRecursive(root, path);
  return t != nullptr ? t->gameObject() : nullptr;
}
}  // namespace

// The later lookups all hang off Canvas; without it the setup ends with _root null, and isShown()
// stays false.
void UIRodSelect::OnCreated() {
  SingletoneBehaviour::OnCreated();
  eng::Transform* canvas = Layout::Require(transform(), "Canvas");
  if (canvas == nullptr) return;
  _root = canvas->gameObject();
  _uiAnimator = Layout::Require<UIAnimator>(canvas, "Mover");
  eng::Transform* win = Layout::Require(canvas, "Mover/Win0");
  _pageIndexText = Layout::Require<eng::Text>(win, "PageIndex");
  // The arrows stop at the ends: with three pages the right one works on page indices 0 and 1 and
  // does nothing on 2.
  _leftArrowButton = ButtonProxy(NodeOf(canvas, "LeftArrow"), [this] {
    if (_pageIndex > 0 && _scroll != nullptr) _scroll->SetViewItemIndex(_pageIndex - 1);
  });
  _rightArrowButton = ButtonProxy(NodeOf(canvas, "RightArrow"), [this] {
    if (_pageIndex < _pageNum - 1 && _scroll != nullptr) _scroll->SetViewItemIndex(_pageIndex + 1);
  });
  _decideButton = ButtonProxy(
      NodeOf(canvas, "NextButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  // A temporary proxy is enough, since this button's state is not changed later as the decide
  // button's is.
  ButtonProxy(
      NodeOf(canvas, "CloseButton"), [this] { OnClickClose(); }, LTX::Common_Cancel2());
  _scroll = Layout::RequireInChildren<InfiniteScroll>(win, "paging scroll list");
  if (_scroll != nullptr) {
    _scroll->Initialize([this](int32_t page, eng::GameObject* node) { OnUpdateScrollItem(page, node); });
    _scroll->onViewItemChange.Add([this](int32_t page) { OnViewItemChange(page); });
    // The page size comes from the first scroll item's slot count and is held to at least 1,
    // because CoOpen divides by it.
    if (!_scroll->itemList().empty() && _scroll->itemList().front().item != nullptr) {
      _uiItemNumInPage = std::max<int32_t>(1, static_cast<int32_t>(_scroll->itemList().front().item->slotCount()));
    }
  }
  _root->SetActive(false);
}

// The handler points at this object, so it has to leave the observer before the object goes.
void UIRodSelect::OnRemoved() {
  SetBackKey(false);
  SingletoneBehaviour::OnRemoved();
}

// The flag keeps adds and removes paired: a Close without an opening, or OnRemoved after Close,
// changes nothing.
void UIRodSelect::SetBackKey(bool observed) {
  if (observed == _backKeyObserved) return;
  _backKeyObserved = observed;
  if (observed) {
    BackKeyObserver::AddHandler(BackKey(this), BackKeyObserver::Priority::SceneUIDialog);
  } else {
    BackKeyObserver::RemoveHandler(BackKey(this));
  }
}

bool UIRodSelect::isShown() const {
  return _root != nullptr && _root->activeSelf();
}

// Negative puts a first, positive puts b first. A rod without a master row counts as order 0.
// Orders 30 and 10 give 20, so a goes after b.
int32_t UIRodSelect::ProductSortComp(const Inventory::Rod& a, const Inventory::Rod& b) {
  const MasterData::Rod* x = a.mstRod();
  const MasterData::Rod* y = b.mstRod();
  return (x != nullptr ? x->shopOrder() : 0) - (y != nullptr ? y->shopOrder() : 0);
}

// Stops a CoOpen that is still waiting, so two openings cannot run into each other.
void UIRodSelect::Open(std::shared_ptr<Inventory::Rod> initialSelected) {
  eng::Log::Info("UIRodSelect.Open");
  StopAllCoroutines();
  StartCoroutine(CoOpen(std::move(initialSelected)));
}

eng::Routine UIRodSelect::CoOpen(std::shared_ptr<Inventory::Rod> initialSelected) {
  // The former answer is wiped first, so it cannot be taken for the answer to this opening.
  _selectedRodData = nullptr;
  _result = Result::None;
  _selectedItem = -1;
  _rods.clear();
  auto game = GameData::current();
  if (game != nullptr && game->inventory != nullptr) {
    for (const auto& rod : game->inventory->_rodList) {
      // Nulls are left out because the sort and the row filling dereference the entries.
      if (rod != nullptr) _rods.push_back(rod);
    }
  }
  // Stable, so rods of equal shop order keep their inventory order.
  std::stable_sort(_rods.begin(), _rods.end(),
                   [](const auto& a, const auto& b) { return ProductSortComp(*a, *b) < 0; });
  // Rounds up: 7 rods at 3 a page give (7 + 3 - 1) / 3 = 3 pages, and no rods give 0.
  _pageNum = (static_cast<int32_t>(_rods.size()) + _uiItemNumInPage - 1) / _uiItemNumInPage;
  // Compares pointers, so initialSelected has to be the very object the inventory holds; an equal
  // copy gives -1.
  const auto found = std::find(_rods.begin(), _rods.end(), initialSelected);
  const int32_t initial =
      initialSelected != nullptr && found != _rods.end() ? static_cast<int32_t>(found - _rods.begin()) : -1;
  // The mark goes on the entry selected when its page is filled: the team's rod.
  _selectedItem = initial;
  if (_scroll != nullptr) {
    _scroll->SetMaxScrollItem(_pageNum);
    _scroll->SetViewItemIndex(0);
  }
  // Back to no selection, so SetSelectedItem finds no previous row to clear. If the rod has no
  // active row, nothing is selected and the decide button is disabled until a tap.
  _selectedItem = -1;
  UIVsRodItem* row = initial >= 0 && _scroll != nullptr ? _scroll->GetPageItem<UIVsRodItem>(initial) : nullptr;
  SetSelectedItem(row != nullptr && row->IsActive() ? row : nullptr);
  // When opened from hidden, the rows above are filled before the window can be seen.
  co_await eng::WaitForEndOfFrame();
  SetBackKey(true);
  if (_root != nullptr) _root->SetActive(true);
  if (_uiAnimator != nullptr) _uiAnimator->Open();
}

// Leaves _result and _selectedRodData alone, so the caller can still read them afterwards.
void UIRodSelect::Close() {
  eng::Log::Info("UIRodSelect.Close");
  InfoMessageUICtrl::Hide();
  if (_uiAnimator != nullptr) _uiAnimator->Close();
  if (_root != nullptr) _root->SetActive(false);
  SetBackKey(false);
  _rods.clear();
  // Also ends a CoOpen waiting for its frame, which would otherwise show the window again with an
  // empty list.
  StopAllCoroutines();
}

void UIRodSelect::OnUpdateScrollItem(int32_t page, eng::GameObject* node) {
  auto* root = node != nullptr ? node->GetComponent<UIScrollItemsRoot>() : nullptr;
  if (root == nullptr) return;
  const auto count = static_cast<int32_t>(_rods.size());
  for (size_t r = 0; r < root->slotCount(); ++r) {
    auto* row = dynamic_cast<UIVsRodItem*>(root->slot(r));
    if (row == nullptr) continue;
    // With 4 rows a page, row 1 of page 2 shows index 2 * 4 + 1 = 9. Rows past the last rod are
    // hidden.
    const int32_t index = page * _uiItemNumInPage + static_cast<int32_t>(r);
    if (index >= count) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    const MasterData::Rod* mst = _rods[static_cast<size_t>(index)]->mstRod();
    row->SetIcon(SpriteManager::GetSprite(SpriteAtlasID::IconsP, mst != nullptr ? mst->iconName() : std::string()));
    row->SetCursor(index == _selectedItem);
    row->SetMark(index == _selectedItem ? &LTX::Event_RodSmith_EquipMark() : nullptr);
    row->OnClick([this](UIVsRodItem* tapped) { SetSelectedItem(tapped); });
  }
}

// Pages count from 0 but read from 1: page 0 of 3 shows 1/3. With no rods the text is 1/1 and both
// arrows are hidden.
void UIRodSelect::OnViewItemChange(int32_t page) {
  _pageIndex = page;
  if (_pageIndexText != nullptr) _pageIndexText->text(eng::sys::Format("{0}/{1}", page + 1, std::max(_pageNum, 1)));
  _leftArrowButton.SetActive(page > 0);
  _rightArrowButton.SetActive(page < _pageNum - 1);
}

// Null clears the choice and disables the decide button; a valid row takes the cursor and shows
// its rod's help text.
void UIRodSelect::SetSelectedItem(UIVsRodItem* item) {
  if (_selectedItem >= 0 && _scroll != nullptr) {
    // The scroll may have no row for the former selection, in which case there is no cursor to
    // clear.
    if (auto* previous = _scroll->GetPageItem<UIVsRodItem>(_selectedItem)) previous->SetCursor(false);
  }
  if (item == nullptr) {
    _selectedItem = -1;
    _decideButton.SetInteractiveWithColor(false);
    return;
  }
  const int32_t index = item->itemIndex();
  const auto count = static_cast<int32_t>(_rods.size());
  if (index < 0 || index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, rodsNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  item->SetCursor(true);
  _decideButton.SetInteractiveWithColor(true);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, _rods[static_cast<size_t>(index)]->helpText(),
                  InfoMessageSpeeker::Nav04);
  }
}

void UIRodSelect::OnClickDecide() {
  // The upper bound matters after Close, which empties _rods but keeps _selectedItem.
  if (_selectedItem < 0 || _selectedItem >= static_cast<int32_t>(_rods.size())) return;
  // Taken before Close empties _rods; the shared pointer keeps the rod alive for the caller.
  _selectedRodData = _rods[static_cast<size_t>(_selectedItem)];
  _result = Result::Decide;
  Close();
}

void UIRodSelect::OnClickClose() {
  _result = Result::Cancel;
  Close();
}

// Returns true only when it has closed the window; a hidden picker leaves _result as it is.
bool UIRodSelect::OnPushBackKey() {
  if (!isShown()) return false;
  eng::Log::Info("UIRodSelect.OnPushBackKey");
  _result = Result::Cancel;
  Close();
  return true;
}
