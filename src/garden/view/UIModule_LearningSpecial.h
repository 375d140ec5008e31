#pragma once
// The special learning panel over the current dragon's three special slots.
#include <vector>

#include "garden/view/UIModule_LearningBase.h"

namespace MasterData {
class Special;
}

class UIModule_LearningSpecial : public UIModule_LearningBase {
 public:
  using SpecialItem = Item;
  using NewWindow = Item;
  static constexpr int32_t ItemNum = 3;
  static constexpr int32_t NewWinCursorIndex = 4;

  // Shows the slots with the held special of the highlight's id in the colour; one frame, no Next.
  eng::Routine CoUpdateShow(const MasterData::Special& highlight, eng::Color color);
  eng::Routine CoUpdateLevelUP(const MasterData::Special& mstSpecial);
  // Each held special whose kind is in the list becomes the first row of that kind.
  eng::Routine CoUpdateLevelUP(const std::vector<const MasterData::Special*>& list);
  eng::Routine CoUpdateLearning(const MasterData::Special& mstSpecial);

 protected:
  int32_t RowNum() const override { return ItemNum; }
  int32_t NewWinCursor() const override { return NewWinCursorIndex; }
  Texts GetTexts() const override;
  MasterEnum::SoundEffect LearnSE() const override { return MasterEnum::SoundEffect::JingleSpLearn; }
  MasterEnum::SoundEffect LevelUpSE() const override { return MasterEnum::SoundEffect::JingleSpLevelUp; }
  std::optional<Skill> SlotSkill(int32_t slot) const override;
  void WriteSlot(int32_t slot, int32_t id) override;
  void UpdateAchievement() override;

 private:
  static Skill ToSkill(const MasterData::Special& row);
};
