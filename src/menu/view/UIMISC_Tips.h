#pragma once
// The tips screen: the game's tips in four tabs by kind and every tutorial in a fifth, where a seen one
// can be shown again.
#include <array>
#include <cstdint>
#include <vector>

#include "app/TabToggles.h"
#include "app/UILayer.h"
#include "menu/TipsList.h"
#include "menu/view/MenuPager.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace MISC {

class MenuListCell;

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
  void OnUpdateScrollItem(int32_t index, MenuListCell& cell);
  // -1: none.
  void SetSelectedItem(int32_t index);
  void OnClickShow();
  const std::vector<TipsItem>& currentItems() const { return _items[static_cast<size_t>(_tabKind)]; }

  MenuPager _pager;
  int32_t _selectedItem = -1;
  std::array<std::vector<TipsItem>, 5> _items;
  TabToggles _tabToggles;
  TabKind _tabKind = TabKind::Breeding;
  ButtonProxy _showButton;
};

}  // namespace MISC
