#pragma once
// The tips screen: the game's tips in four tabs by kind and every tutorial in a fifth, where a seen one
// can be shown again.
#include <array>
#include <cstdint>
#include <vector>

#include "app/UILayer.h"
#include "menu/TipsList.h"
#include "menu/view/MenuTabs.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class InfiniteScroll;

namespace MISC {

class UITipsItem;

class UIMISC_Tips : public UILayer {
 public:
  enum class TabKind : int { Breeding = 0, Adventure, Battle, MISC, Tutorial, MaxNum };

  bool CanChangeToDefault() override { return true; }
  void OnInitialize(eng::GameObject* root) override;
  void OnOpen() override;
  void OnClose() override;
  bool OnPushBackKey() override;

 private:
  void ChangeTab(TabKind tab);
  void OnUpdateScrollItem(int32_t page, eng::GameObject* node);
  void OnViewItemChange(int32_t page);
  UITipsItem* CellOf(int32_t index) const;
  void SetSelectedItem(UITipsItem* item);
  void OnClickShow();
  const std::vector<TipsItem>& currentItems() const { return _items[static_cast<size_t>(_tabKind)]; }

  eng::Text* _pageIndexText = nullptr;
  InfiniteScroll* _scroll = nullptr;
  ButtonProxy _leftArrowButton;
  ButtonProxy _rightArrowButton;
  int32_t _uiItemNumInPage = 1;
  int32_t _pageIndex = 0;
  int32_t _pageNum = 0;
  int32_t _selectedItem = -1;
  std::array<std::vector<TipsItem>, 5> _items;
  MenuTabs _tabToggles;
  TabKind _tabKind = TabKind::Breeding;
  ButtonProxy _showButton;
};

}  // namespace MISC
