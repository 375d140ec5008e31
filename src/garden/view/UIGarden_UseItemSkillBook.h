#pragma once
// What the ability-book and special-book screens share: the footer locked while the book is read, the
// dragon walked to the contract spot, the learning panel, and the way back to the item screen.
#include <optional>

#include "app/UILayer.h"
#include "engine/core/Routine.h"
#include "garden/view/UIGarden_Inventory.h"

namespace MasterData {
class Item;
}

namespace Garden {

class UIGarden_UseItemSkillBook : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject*) override {}
  void OnOpen() override;
  void OnClose() override;

 protected:
  // The book being read, none when no start record was given.
  virtual const MasterData::Item* book() const = 0;
  // Whether the dragon holds the book's kind at its level or higher.
  virtual bool HasConflict() const = 0;
  virtual eng::Routine CoShowConflict() = 0;
  // Runs the learning panel; learned() tells the outcome afterwards.
  virtual eng::Routine CoLearn() = 0;
  virtual bool learned() const = 0;
  virtual void HidePanel() = 0;
  virtual void ClearStartParam() = 0;
  // The item screen's tab that the screen returns to, with the book selected.
  virtual UIGarden_Inventory::TabKind inventoryTab() const = 0;

 private:
  eng::Routine CoUpdate();
};

}  // namespace Garden
