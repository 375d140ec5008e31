#pragma once
// The ability learning panel over the current dragon's four ability slots.
#include <vector>

#include "garden/view/UIModule_LearningBase.h"

namespace MasterData {
class Ability;
}

class UIModule_LearningAbility : public UIModule_LearningBase {
 public:
  using AbilityItem = Item;
  using NewWindow = Item;
  static constexpr int32_t ItemNum = 4;
  static constexpr int32_t NewWinCursorIndex = 5;

  // Shows the slots with the held skill of the highlight's id in the colour; one frame, no Next.
  eng::Routine CoUpdateShow(const MasterData::Ability& highlight, eng::Color color);
  eng::Routine CoUpdateLevelUP(const MasterData::Ability& mstAbility);
  // Each held ability whose kind is in the list becomes the first row of that kind.
  eng::Routine CoUpdateLevelUP(const std::vector<const MasterData::Ability*>& list);
  eng::Routine CoUpdateLearning(const MasterData::Ability& mstAbility);

 protected:
  int32_t RowNum() const override { return ItemNum; }
  int32_t NewWinCursor() const override { return NewWinCursorIndex; }
  Texts GetTexts() const override;
  MasterEnum::SoundEffect LearnSE() const override { return MasterEnum::SoundEffect::JingleAbiLearn; }
  MasterEnum::SoundEffect LevelUpSE() const override { return MasterEnum::SoundEffect::JingleAbiLevelUp; }
  std::optional<Skill> SlotSkill(int32_t slot) const override;
  void WriteSlot(int32_t slot, int32_t id) override;
  void UpdateAchievement() override;

 private:
  static Skill ToSkill(const MasterData::Ability& row);
};
