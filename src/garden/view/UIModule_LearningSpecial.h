/*
 * Supplies the slot count, sounds, texts and slot access with which UIModule_Learning works on
 * special rows, and names the resulting panel type.
 */
#pragma once
// The special learning panel over the current dragon's three special slots.
#include <optional>

#include "garden/view/UIModule_Learning.h"

namespace MasterData {
class Special;
}

template <>
struct LearningSlots<MasterData::Special> {
  // Rows are 0 to 2; the base class then uses 3 for giving up, and the new window's cursor is 4.
  static constexpr int32_t ItemNum = 3;
  static constexpr MasterEnum::SoundEffect LearnSE = MasterEnum::SoundEffect::JingleSpLearn;
  static constexpr MasterEnum::SoundEffect LevelUpSE = MasterEnum::SoundEffect::JingleSpLevelUp;
  static UIModule_LearningBase::Skill ToSkill(const MasterData::Special& row);
  static UIModule_LearningBase::Texts GetTexts();
  static std::optional<UIModule_LearningBase::Skill> SlotSkill(int32_t slot);
  static void WriteSlot(int32_t slot, int32_t id);
  static void UpdateAchievement();
};

using UIModule_LearningSpecial = UIModule_Learning<MasterData::Special>;
