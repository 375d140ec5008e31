#pragma once
// The records screen's medal tab: every medal in pages, held ones with their icons; selecting one shows its
// text and clears its new mark (saved with the next save), and the tab's mark follows the new-medal flag.
#include <cstdint>
#include <vector>

#include "menu/MedalList.h"
#include "menu/view/MenuPager.h"
#include "menu/view/UIMISC_Record.h"

namespace MISC {

class MenuListCell;

class UIMISC_Record::MedalWindow {
 public:
  void Initialize(eng::GameObject* root, UIMISC_Record* owner);
  void SetActive(bool active);
  void Open();

 private:
  void OnUpdateScrollItem(int32_t index, MenuListCell& cell);
  void Select(int32_t index);

  eng::GameObject* _root = nullptr;
  MenuPager _pager;
  int32_t _selectedItem = -1;
  std::vector<MedalItem> _items;
  UIMISC_Record* _owner = nullptr;
};

}  // namespace MISC
