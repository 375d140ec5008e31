/*
 * Holds the state behind the equip screen: two product lists, a copy of the one on show, and
 * indices into them for the selection, the rod in use and the accessories of each look. An index
 * of -1 stands for none throughout. OnOpen rebuilds the lists and selects the rod tab; after that
 * a tap sets the selection and the equip handlers act on it, so they do nothing until a cell is
 * chosen.
 */
#pragma once
// The garden's layer "Equip": the owned rods and the held accessories in pages of cells; one rod is
// equipped for both looks, accessories are worn per look at their part position. Every change is
// saved at once; closing dresses the garden breeder again.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/TabToggles.h"
#include "app/UILayer.h"
#include "foundation/Sex.h"
#include "ui/ButtonProxy.h"
#include "ui/ScrollPager.h"

namespace eng {
class GameObject;
class Sprite;
class Text;
}  // namespace eng

namespace Garden {

class UIEquipItem;

class UIGarden_Equip : public UILayer {
 public:
  // The values index _tabNewMarks and _newItemNumInPages, and MaxNum gives their size.
  enum class TabKind : int32_t { Rod = 0, Accessory = 1, MaxNum = 2 };
  class Product;
  class ProductRod;
  class ProductAccessory;
  static constexpr int32_t kTabNum = static_cast<int32_t>(TabKind::MaxNum);
  static constexpr int32_t kLookNum = 2;

  UIGarden_Equip();
  ~UIGarden_Equip() override;

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

  void ChangeTab(TabKind tab);
  // None clears the selection.
  void SetSelectedItem(UIEquipItem* item);
  void OnClickEquipRod();
  void OnClickEquipAcce(Sex look);
  void OnClickClose();

  TabKind tabKind() const { return _tabKind; }
  int32_t selectedItem() const { return _selectedItem; }
  int32_t pageIndex() const { return _pager.pageIndex(); }
  int32_t pageNum() const { return _pager.pageNum(); }
  int32_t equipedRodIndex() const { return _equipedRodIndex; }
  int32_t equipedAcceIndex(Sex look, int32_t pos) const;
  int32_t newItemNum(TabKind tab) const { return _newItemNumInPages[static_cast<size_t>(tab)]; }
  const std::vector<std::shared_ptr<Product>>& currentTabProducts() const { return _currentTabProducts; }

 private:
  void InitializeProducts();
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void SetUIItemEquipMark(int32_t index, bool shown);
  void SetUIItemEquipMark(int32_t index, bool shown, Sex look);
  void SetBuyButtonColor(bool available);
  void SetEquipedAcceIndices(Sex look, int32_t pos, int32_t newIndex);
  void ClearEquipedAcceIndex(Sex look, int32_t pos);
  void UpdateTabNewMark(TabKind tab);
  void SetInfoMessage(const std::string& msg);
  void UpdateInfoMessage(const std::string& msg);

  ScrollPager _pager;
  ButtonProxy _equipButton;
  ButtonProxy _boyButton;
  ButtonProxy _girlButton;
  TabToggles _tabToggles;
  std::array<eng::GameObject*, kTabNum> _tabNewMarks{};
  eng::GameObject* _rodBurstRoot = nullptr;
  eng::Text* _rodBurstValueText = nullptr;
  eng::GameObject* _emptyText = nullptr;
  // Position in _currentTabProducts, so ChangeTab resets it when that list changes.
  int32_t _selectedItem = -1;
  TabKind _tabKind = TabKind::Rod;
  std::vector<std::shared_ptr<Product>> _currentTabProducts;
  std::vector<std::shared_ptr<Product>> _productRods;
  std::vector<std::shared_ptr<Product>> _productAcces;
  // Position in the sorted _productRods, not in the inventory, whose order can differ.
  int32_t _equipedRodIndex = -1;
  // Look first, 0 for male and 1 for female, then part position 0 to 2. The values are positions
  // in _productAcces.
  std::array<std::array<int32_t, 3>, kLookNum> _equipedAcceIndices{};
  // Products still marked as new in each tab; SetSelectedItem counts it down.
  std::array<int32_t, kTabNum> _newItemNumInPages{};
};

}  // namespace Garden
