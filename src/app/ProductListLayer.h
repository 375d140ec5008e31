#pragma once
// What the item screen and the shops share: up to five tabs with their new marks, the recycled list
// pages with their page text and arrows, one selection with its cursor, the counters of products
// marked new per tab, the use or buy button and the way back to the home screen.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/UICtrl.h"
#include "app/UILayer.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace eng {
class GameObject;
class Toggle;
}  // namespace eng

class ProductCell;

class ProductListLayer : public UILayer {
 public:
  static constexpr int32_t TabMax = 5;

  bool CanChangeToDefault() override { return true; }
  bool OnPushBackKey() override;

  // The same as switching the tab's toggle on, without the sound.
  void OnClickTab(int32_t tab);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  void OnClickCell(int32_t index) { Select(index); }
  void OnClickClose() { ChangeUI(UICtrl::LayerDefault); }

  int32_t tabKindIndex() const { return _tabKind; }
  int32_t selectedItem() const { return _selectedItem; }
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }
  int32_t uiItemNumInPage() const { return _pager.uiItemNumInPage(); }
  int32_t newItemNumInPage(int32_t tab) const { return _newItemNumInPages[static_cast<size_t>(tab)]; }

 protected:
  // One tab "Tab0", "Tab1", ... per label (at most TabMax).
  void InitializeList(eng::GameObject* root, const std::vector<std::string>& tabLabels, const std::string& buttonLabel,
                      eng::Delegate<void()> onClickButton);
  // Each tab's mark as given; the start tab's toggle is switched on and the tab shown.
  void OpenTabs(std::span<const bool> marks, int32_t startTab);
  // Shows the current tab's products from the given page, with nothing selected.
  void ShowProducts(int32_t page);
  // The cells of every shown page filled again (tints and marks follow the products).
  void RefreshPages();
  // The steps every selection starts with; true when `index` is now the selected product.
  bool SelectBase(int32_t index);
  void ShowCursor(bool shown);
  void SetTabMark(int32_t tab, bool shown);

  virtual void ChangeTab(int32_t tab) = 0;
  virtual void Select(int32_t index) = 0;
  virtual int32_t ProductNum() const = 0;
  virtual bool ProductNewMark(int32_t index) const = 0;
  virtual void ClearProductNewMark(int32_t index) = 0;
  // The cell's icon, text and tint; the mark, cursor and click are set by the caller.
  virtual void FillCell(ProductCell& cell, int32_t index) = 0;
  // The tab's counter of new products went below 1.
  virtual void OnTabNewMarksGone(int32_t /*tab*/) {}

  int32_t _tabKind = 0;
  int32_t _selectedItem = -1;
  int32_t _tabNum = 0;
  std::array<int32_t, TabMax> _newItemNumInPages{};
  ButtonProxy _buyButton;
  eng::GameObject* _mover = nullptr;

 private:
  void OnToggleTab(int32_t tab, bool on);
  void FillPage(int32_t page, eng::GameObject* node);
  ProductCell* CellOf(int32_t index) const;

  ScrollPager _pager;
  eng::GameObject* _emptyText = nullptr;
  std::array<eng::Toggle*, TabMax> _tabs{};
  std::array<eng::GameObject*, TabMax> _tabMarks{};
};
