#pragma once
// The garden's layer "UseItemAbility": teaches the current dragon the ability of a book.
#include "engine/core/ProcessStatic.h"
#include "garden/view/UIGarden_UseItemSkillBook.h"

namespace MasterData {
class Ability;
}

namespace Garden {

class UIGarden_UseItemAbility : public UIGarden_UseItemSkillBook {
 public:
  struct StartParam {
    const MasterData::Item* _mstItem = nullptr;
    const MasterData::Ability* _mstAbility = nullptr;
  };
  static inline eng::ProcessStatic<StartParam> startParam{};

 protected:
  const MasterData::Item* book() const override;
  bool HasConflict() const override;
  eng::Routine CoShowConflict() override;
  eng::Routine CoLearn() override;
  bool learned() const override;
  void HidePanel() override;
  void ClearStartParam() override { *startParam = StartParam{}; }
  UIGarden_Inventory::TabKind inventoryTab() const override { return UIGarden_Inventory::TabKind::Ability; }

 private:
  // The held row of the book's kind when its level is at least the book's.
  const MasterData::Ability* Conflict() const;
};

}  // namespace Garden
