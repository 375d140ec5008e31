/*
 * Runs a tabbed, paged product list whose data comes from the derived layer's virtual methods.
 * InitializeList must come first, since it binds the nodes, sets the tab count and hands FillPage
 * to the pager. Tab presses go through OnToggleTab and OnClickTab to ChangeTab, while cell clicks
 * go to Select, which can build on SelectBase. The current tab and the selected index are shared
 * by these paths and decide which marks and cursor are drawn.
 */
#include "app/ProductListLayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ProductCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SceneObjectExtension.h"
#include "foundation/SoundEffectPlayer.h"
#include "ui/InfiniteScroll.h"
#include "ui/UIButton.h"

void ProductListLayer::InitializeList(eng::GameObject* root, const std::vector<std::string>& tabLabels,
                                      const std::string& buttonLabel, eng::Delegate<void()> onClickButton) {
  _mover = Layout::RequireNode(root->transform(), "Mover");
  if (_mover == nullptr) return;
  eng::Transform* mover = _mover->transform();
  eng::Transform* win = Layout::Require(mover, "Win");
  _pager.Initialize(mover, win, [this](int32_t page, eng::GameObject* node) { FillPage(page, node); });
  eng::Transform* tabs = Layout::Require(mover, "Tabs");
  // Six labels still give five tabs, the size of the tab arrays.
  _tabNum = std::min(static_cast<int32_t>(tabLabels.size()), TabMax);
  for (int32_t i = 0; i < _tabNum; ++i) {
    eng::Transform* tab = Layout::Require(tabs, "Tab" + std::to_string(i));
    // A missing tab leaves its slot null without moving the others, so array indices stay equal to
    // tab numbers and later loops test for null.
    if (tab == nullptr) continue;
    _tabs[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<eng::Toggle>();
    if (auto* label = tab->gameObject()->GetComponentInChildren<eng::Text>(true)) {
      label->text(tabLabels[static_cast<size_t>(i)]);
    }
    _tabMarks[static_cast<size_t>(i)] = Layout::RequireNode(tab, "NewMark");
    if (eng::Toggle* toggle = _tabs[static_cast<size_t>(i)]) {
      toggle->onValueChanged.AddListener([this, i](bool on) { OnToggleTab(i, on); });
    }
  }
  ButtonProxy(Layout::RequireNode(mover, "CloseButton"), [this] { OnClickClose(); });
  _buyButton = ButtonProxy(Layout::RequireNode(mover, "BuyButton"), std::move(onClickButton), buttonLabel);
  _buyButton.SetColor(false);
  if (auto* empty = Layout::Require<eng::Text>(mover, "EmptyText")) {
    empty->text(LTX::Common_EmptyList());
    _emptyText = empty->gameObject();
  }
}

// Reports the key as handled in every case, after starting the change to the default layer.
bool ProductListLayer::OnPushBackKey() {
  OnClickClose();
  return true;
}

void ProductListLayer::OpenTabs(std::span<const bool> marks, int32_t startTab) {
  for (int32_t i = 0; i < _tabNum; ++i) {
    // A tab beyond the end of `marks` gets no mark: with two entries and four tabs, tabs 2 and 3
    // are unmarked.
    SetTabMark(i, static_cast<size_t>(i) < marks.size() && marks[static_cast<size_t>(i)]);
    if (eng::Toggle* toggle = _tabs[static_cast<size_t>(i)]) toggle->SetIsOnWithoutNotify(i == startTab);
  }
}

void ProductListLayer::SetTabMark(int32_t tab, bool shown) {
  if (tab >= 0 && tab < _tabNum) SceneObjectExtension::SetActiveAsSafe(_tabMarks[static_cast<size_t>(tab)], shown);
}

void ProductListLayer::OnToggleTab(int32_t tab, bool on) {
  if (!on) {
    // A tab is left only by switching another one on.
    if (tab == _tabKind) _tabs[static_cast<size_t>(tab)]->SetIsOnWithoutNotify(true);
    return;
  }
  if (doneOpen()) SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
  OnClickTab(tab);
}

void ProductListLayer::OnClickTab(int32_t tab) {
  if (tab < 0 || tab >= _tabNum) return;
  for (int32_t i = 0; i < _tabNum; ++i) {
    // Setting the toggles without notification keeps this loop from calling OnToggleTab again.
    if (eng::Toggle* toggle = _tabs[static_cast<size_t>(i)]) toggle->SetIsOnWithoutNotify(i == tab);
  }
  // This class does not assign _tabKind, so moving it to the new tab is left to the derived class.
  // Choosing the current tab again changes nothing.
  if (tab != _tabKind) ChangeTab(tab);
}

void ProductListLayer::ShowProducts(int32_t page) {
  const int32_t count = ProductNum();
  SceneObjectExtension::SetActiveAsSafe(_emptyText, count == 0);
  _pager.Reset(count, page);
}

void ProductListLayer::RefreshPages() {
  InfiniteScroll* scroll = _pager.scroll();
  if (scroll == nullptr) return;
  scroll->PerformPages([this](int32_t page, eng::GameObject* node) {
    // The scroll may hold page nodes outside the current range; those have no products to fill in.
    if (page >= 0 && page < _pager.pageNum()) FillPage(page, node);
  });
}

void ProductListLayer::OnClickLeftArrow() {
  _pager.TurnPage(-1);
}

void ProductListLayer::OnClickRightArrow() {
  _pager.TurnPage(1);
}

void ProductListLayer::FillPage(int32_t page, eng::GameObject* node) {
  _pager.FillPage<ProductCell>(page, node, ProductNum(), [this](ProductCell& cell, int32_t index) {
    FillCell(cell, index);
    cell.SetNewMark(ProductNewMark(index));
    cell.SetSelect(index == _selectedItem);
    if (UIButton* button = cell.button()) {
      // Page nodes are reused for other products, so the old listener must go first, or one click
      // would also select the index captured earlier.
      button->onClick().RemoveAllListeners();
      button->onClick().AddListener([this, index] { OnClickCell(index); });
    }
  });
}

ProductCell* ProductListLayer::CellOf(int32_t index) const {
  InfiniteScroll* scroll = _pager.scroll();
  return scroll != nullptr && index >= 0 ? scroll->GetPageItem<ProductCell>(index) : nullptr;
}

bool ProductListLayer::SelectBase(int32_t index) {
  // Must come before _selectedItem changes, because ShowCursor finds the cell through it. The
  // cursor stays hidden afterwards until ShowCursor(true) is called or the cell is filled again.
  ShowCursor(false);
  if (index < 0) {
    _selectedItem = -1;
    return false;
  }
  const int32_t count = ProductNum();
  if (index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, productsNum:{1}", index, count));
    return false;
  }
  _selectedItem = index;
  if (ProductNewMark(index)) {
    ClearProductNewMark(index);
    // The cell can be null, so the product's own mark is cleared separately and FillPage reads it
    // later.
    if (ProductCell* cell = CellOf(index)) cell->SetNewMark(false);
    int32_t& left = _newItemNumInPages[static_cast<size_t>(_tabKind)];
    // With two new products the first selection leaves 1 and keeps the tab's mark; the second
    // leaves 0 and removes it. The counter must therefore match the number of marked products in
    // the tab.
    --left;
    if (left < 1) {
      SetTabMark(_tabKind, false);
      OnTabNewMarksGone(_tabKind);
    }
  }
  return true;
}

void ProductListLayer::ShowCursor(bool shown) {
  if (ProductCell* cell = CellOf(_selectedItem)) cell->SetSelect(shown);
}
