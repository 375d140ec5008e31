#pragma once
// A skill-book screen over one kind of skill row: the ability book and the special book differ only in
// their SkillBookRows, which read the book's start record, find the dragon's held row of the book's
// kind, and name the learning panel, the refusal and the item screen's tab.
#include "engine/core/ProcessStatic.h"
#include "garden/view/UIGarden_UseItemSkillBook.h"

// Specialised beside each screen's alias.
template <class Row>
struct SkillBookRows;

namespace Garden {

template <class Row>
class UIGarden_UseItemBook final : public UIGarden_UseItemSkillBook {
  using Rows = SkillBookRows<Row>;

 public:
  using StartParam = typename Rows::StartParam;
  static inline eng::ProcessStatic<StartParam> startParam{};

 protected:
  const MasterData::Item* book() const override;
  bool HasConflict() const override { return Conflict() != nullptr; }
  eng::Routine CoShowConflict() override;
  eng::Routine CoLearn() override;
  bool learned() const override;
  void HidePanel() override;
  void ClearStartParam() override { *startParam = StartParam{}; }
  UIGarden_Inventory::TabKind inventoryTab() const override { return Rows::InventoryTab; }

 private:
  // The held row of the book's kind when its level is at least the book's: a lower level of the same
  // kind is no conflict, the book raises it.
  const Row* Conflict() const;
};

}  // namespace Garden
