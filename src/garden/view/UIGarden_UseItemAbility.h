#pragma once
// The garden's layer "UseItemAbility": teaches the current dragon the ability of a book.
#include <string>

#include "garden/view/UIGarden_UseItemBook.h"
#include "garden/view/UIModule_LearningAbility.h"

class GrowUPUIRoot;

template <>
struct SkillBookRows<MasterData::Ability> {
  struct StartParam {
    const MasterData::Item* _mstItem = nullptr;
    const MasterData::Ability* _mstAbility = nullptr;
  };
  static constexpr Garden::UIGarden_Inventory::TabKind InventoryTab = Garden::UIGarden_Inventory::TabKind::Ability;
  static const MasterData::Ability* Taught(const StartParam& param) { return param._mstAbility; }
  // The dragon's first held ability of that kind, none.
  static const MasterData::Ability* HeldOfKind(const MasterData::Ability& taught);
  static UIModule_LearningAbility& Panel(GrowUPUIRoot& host);
  static std::string RefuseText();
};

namespace Garden {
using UIGarden_UseItemAbility = UIGarden_UseItemBook<MasterData::Ability>;
}
