/*
 * Supplies the slot count, sounds, texts and slot access with which UIModule_Learning works on
 * ability rows, and names the resulting panel type.
 */
#pragma once
// The ability learning panel over the current dragon's four ability slots.
#include <optional>

#include "garden/view/UIModule_Learning.h"

namespace MasterData {
class Ability;
}

template <>
struct LearningSlots<MasterData::Ability> {
  // Rows are 0 to 3; the base class then uses 4 for giving up, and the new window's cursor is 5.
  static constexpr int32_t ItemNum = 4;
  static constexpr MasterEnum::SoundEffect LearnSE = MasterEnum::SoundEffect::JingleAbiLearn;
  static constexpr MasterEnum::SoundEffect LevelUpSE = MasterEnum::SoundEffect::JingleAbiLevelUp;
  static UIModule_LearningBase::Skill ToSkill(const MasterData::Ability& row);
  static UIModule_LearningBase::Texts GetTexts();
  static std::optional<UIModule_LearningBase::Skill> SlotSkill(int32_t slot);
  static void WriteSlot(int32_t slot, int32_t id);
  static void UpdateAchievement();
};

using UIModule_LearningAbility = UIModule_Learning<MasterData::Ability>;
