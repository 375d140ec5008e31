#pragma once
// A learning panel over one kind of skill row: the ability panel and the special panel differ only in
// their LearningSlots, which reach the current dragon's slots of that kind and name the panel's texts
// and sounds.
#include <vector>

#include "garden/view/UIModule_LearningBase.h"

// Specialised beside each panel's alias.
template <class Row>
struct LearningSlots;

template <class Row>
class UIModule_Learning final : public UIModule_LearningBase {
  using Slots = LearningSlots<Row>;

 public:
  using Item = UIModule_LearningBase::Item;
  using NewWindow = Item;
  static constexpr int32_t ItemNum = Slots::ItemNum;
  static constexpr int32_t NewWinCursorIndex = ItemNum + 1;

  // Shows the slots with the held skill of the highlight's id in the colour; one frame, no Next.
  eng::Routine CoUpdateShow(const Row& highlight, eng::Color color) { return CoShow(Slots::ToSkill(highlight), color); }
  eng::Routine CoUpdateLevelUP(const Row& row) { return CoLevelUp({Slots::ToSkill(row)}); }
  // Each held skill whose kind is in the list becomes the first row of that kind.
  eng::Routine CoUpdateLevelUP(const std::vector<const Row*>& list) {
    std::vector<Skill> skills;
    for (const Row* row : list) {
      if (row != nullptr) skills.push_back(Slots::ToSkill(*row));
    }
    return CoLevelUp(std::move(skills));
  }
  eng::Routine CoUpdateLearning(const Row& row) { return CoLearning(Slots::ToSkill(row)); }

 protected:
  int32_t RowNum() const override { return ItemNum; }
  int32_t NewWinCursor() const override { return NewWinCursorIndex; }
  Texts GetTexts() const override { return Slots::GetTexts(); }
  MasterEnum::SoundEffect LearnSE() const override { return Slots::LearnSE; }
  MasterEnum::SoundEffect LevelUpSE() const override { return Slots::LevelUpSE; }
  std::optional<Skill> SlotSkill(int32_t slot) const override { return Slots::SlotSkill(slot); }
  void WriteSlot(int32_t slot, int32_t id) override { Slots::WriteSlot(slot, id); }
  void UpdateAchievement() override { Slots::UpdateAchievement(); }
};
