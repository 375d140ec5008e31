#pragma once
// The garden's layer "UseItemSpecial": teaches the current dragon the special move of a book.
#include <string>

#include "garden/view/UIGarden_UseItemBook.h"
#include "garden/view/UIModule_LearningSpecial.h"

class GrowUPUIRoot;

template <>
struct SkillBookRows<MasterData::Special> {
  struct StartParam {
    const MasterData::Item* _mstItem = nullptr;
    const MasterData::Special* _mstSpecial = nullptr;
  };
  static constexpr Garden::UIGarden_Inventory::TabKind InventoryTab = Garden::UIGarden_Inventory::TabKind::Special;
  static const MasterData::Special* Taught(const StartParam& param) { return param._mstSpecial; }
  // The dragon's first held special of that kind, none; an empty slot may still carry a row and is
  // passed over.
  static const MasterData::Special* HeldOfKind(const MasterData::Special& taught);
  static UIModule_LearningSpecial& Panel(GrowUPUIRoot& host);
  static std::string RefuseText();
};

namespace Garden {
using UIGarden_UseItemSpecial = UIGarden_UseItemBook<MasterData::Special>;
}
