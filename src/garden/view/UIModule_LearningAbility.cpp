#include "garden/view/UIModule_LearningAbility.h"

#include "foundation/LTX.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "savedata/AchievementUtil.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
DragonData::AbilityData* Slot(int32_t slot) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return nullptr;
  auto& abilities = game->currentDragon->abilities;
  if (slot < 0 || static_cast<size_t>(slot) >= abilities.size()) return nullptr;
  return abilities[static_cast<size_t>(slot)].get();
}
}  // namespace

UIModule_LearningBase::Skill UIModule_LearningAbility::ToSkill(const MasterData::Ability& row) {
  const MasterData::AbilityKind* kind = MasterData::AbilityKind::Select(row.kind());
  return Skill{static_cast<int32_t>(row.id()), static_cast<int32_t>(row.kind()), row.name().current, row.text(),
               kind != nullptr ? kind->iconName() : std::string()};
}

UIModule_LearningBase::Texts UIModule_LearningAbility::GetTexts() const {
  return Texts{LTX::LeanAbility_DontLean(),   LTX::LeanAbility_Forget(),        LTX::LeanAbility_Lean(),
               LTX::LeanAbility_NeedForget(), LTX::LeanAbility_ConfirmForget(), LTX::LeanAbility_ConfirmGiveup(),
               LTX::LeanAbility_DoneForget(), LTX::LeanAbility_DoneGiveup()};
}

std::optional<UIModule_LearningBase::Skill> UIModule_LearningAbility::SlotSkill(int32_t slot) const {
  const DragonData::AbilityData* data = Slot(slot);
  if (data == nullptr || data->__ID == 0 || data->data == nullptr) return std::nullopt;
  return ToSkill(*data->data);
}

void UIModule_LearningAbility::WriteSlot(int32_t slot, int32_t id) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return;
  auto& abilities = game->currentDragon->abilities;
  if (slot < 0 || static_cast<size_t>(slot) >= abilities.size()) return;
  if (abilities[static_cast<size_t>(slot)] == nullptr) {
    abilities[static_cast<size_t>(slot)] = std::make_shared<DragonData::AbilityData>();
  }
  abilities[static_cast<size_t>(slot)]->Change(static_cast<MasterEnum::Ability>(id), true);
}

void UIModule_LearningAbility::UpdateAchievement() {
  AchievementUtil::AbilityNum();
}

eng::Routine UIModule_LearningAbility::CoUpdateShow(const MasterData::Ability& highlight, eng::Color color) {
  return CoShow(ToSkill(highlight), color);
}

eng::Routine UIModule_LearningAbility::CoUpdateLevelUP(const MasterData::Ability& mstAbility) {
  return CoLevelUp({ToSkill(mstAbility)});
}

eng::Routine UIModule_LearningAbility::CoUpdateLevelUP(const std::vector<const MasterData::Ability*>& list) {
  std::vector<Skill> skills;
  for (const MasterData::Ability* row : list) {
    if (row != nullptr) skills.push_back(ToSkill(*row));
  }
  return CoLevelUp(std::move(skills));
}

eng::Routine UIModule_LearningAbility::CoUpdateLearning(const MasterData::Ability& mstAbility) {
  return CoLearning(ToSkill(mstAbility));
}
