/*
 * Connects the shared learning panel to the current dragon's abilities. Reads turn a slot into the
 * Skill record that the base class draws, and writes put an ability id back into a slot. The
 * dragon is looked up through GameData on each access, so nothing is cached here and a missing
 * game or dragon reads as empty slots.
 */
#include "garden/view/UIModule_LearningAbility.h"

#include "foundation/LTX.h"
#include "masterdata/Ability.h"
#include "masterdata/AbilityKind.h"
#include "savedata/AchievementUtil.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
// Null stands for no dragon, an index outside the list or an entry not yet created; SlotSkill
// reports each of these as an empty slot.
DragonData::AbilityData* Slot(int32_t slot) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return nullptr;
  auto& abilities = game->currentDragon->abilities;
  if (slot < 0 || static_cast<size_t>(slot) >= abilities.size()) return nullptr;
  return abilities[static_cast<size_t>(slot)].get();
}
}  // namespace

// The icon comes from the ability's kind, not from its own row; if the kind has no row, the icon
// name stays empty.
UIModule_LearningBase::Skill LearningSlots<MasterData::Ability>::ToSkill(const MasterData::Ability& row) {
  const MasterData::AbilityKind* kind = MasterData::AbilityKind::Select(row.kind());
  return UIModule_LearningBase::Skill{static_cast<int32_t>(row.id()), static_cast<int32_t>(row.kind()),
                                      row.name().current, row.text(),
                                      kind != nullptr ? kind->iconName() : std::string()};
}

UIModule_LearningBase::Texts LearningSlots<MasterData::Ability>::GetTexts() {
  return UIModule_LearningBase::Texts{LTX::LeanAbility_DontLean(),      LTX::LeanAbility_Forget(),
                                      LTX::LeanAbility_Lean(),          LTX::LeanAbility_NeedForget(),
                                      LTX::LeanAbility_ConfirmForget(), LTX::LeanAbility_ConfirmGiveup(),
                                      LTX::LeanAbility_DoneForget(),    LTX::LeanAbility_DoneGiveup()};
}

std::optional<UIModule_LearningBase::Skill> LearningSlots<MasterData::Ability>::SlotSkill(int32_t slot) {
  const DragonData::AbilityData* data = Slot(slot);
  if (data == nullptr || data->__ID == 0 || data->data == nullptr) return std::nullopt;
  return ToSkill(*data->data);
}

// Repeats the lookup because Slot returns null both for an entry to create and for an index to
// refuse. The list itself is not extended here.
void LearningSlots<MasterData::Ability>::WriteSlot(int32_t slot, int32_t id) {
  auto game = GameData::current();
  if (game == nullptr || game->currentDragon == nullptr) return;
  auto& abilities = game->currentDragon->abilities;
  if (slot < 0 || static_cast<size_t>(slot) >= abilities.size()) return;
  if (abilities[static_cast<size_t>(slot)] == nullptr) {
    abilities[static_cast<size_t>(slot)] = std::make_shared<DragonData::AbilityData>();
  }
  abilities[static_cast<size_t>(slot)]->Change(static_cast<MasterEnum::Ability>(id), true);
}

void LearningSlots<MasterData::Ability>::UpdateAchievement() {
  AchievementUtil::AbilityNum();
}
