#pragma once
// The garden's layer "UseItemSpecial": teaches the current dragon the special move of a book.
#include "engine/core/ProcessStatic.h"
#include "garden/view/UIGarden_UseItemSkillBook.h"

namespace MasterData {
class Special;
}

namespace Garden {

class UIGarden_UseItemSpecial : public UIGarden_UseItemSkillBook {
 public:
  struct StartParam {
    const MasterData::Item* _mstItem = nullptr;
    const MasterData::Special* _mstSpecial = nullptr;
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
  UIGarden_Inventory::TabKind inventoryTab() const override { return UIGarden_Inventory::TabKind::Special; }

 private:
  // The held row of the book's kind when its level is at least the book's.
  const MasterData::Special* Conflict() const;
};

}  // namespace Garden
