/*
 * Connects the shared learning panel to the current dragon's specials. Slots are read and written
 * through the dragon's Specials object, which is fetched again on each access. Without a game, a
 * dragon or that object, slots read as empty and writes do nothing.
 */
#include "garden/view/UIModule_LearningSpecial.h"

#include "foundation/LTX.h"
#include "masterdata/Special.h"
#include "savedata/AchievementUtil.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
// The pointer is borrowed from the dragon, so use it at once and do not store it.
DragonData::Specials* Specials() {
  auto game = GameData::current();
  return game != nullptr && game->currentDragon != nullptr ? game->currentDragon->specials.get() : nullptr;
}
}  // namespace

UIModule_LearningBase::Skill LearningSlots<MasterData::Special>::ToSkill(const MasterData::Special& row) {
  return UIModule_LearningBase::Skill{static_cast<int32_t>(row.id()), row.kind(), row.name().current, row.help(),
                                      row.iconName()};
}

UIModule_LearningBase::Texts LearningSlots<MasterData::Special>::GetTexts() {
  return UIModule_LearningBase::Texts{LTX::LeanSpecial_DontLean(),      LTX::LeanSpecial_Forget(),
                                      LTX::LeanSpecial_Lean(),          LTX::LeanSpecial_NeedForget(),
                                      LTX::LeanSpecial_ConfirmForget(), LTX::LeanSpecial_ConfirmGiveup(),
                                      LTX::LeanSpecial_DoneForget(),    LTX::LeanSpecial_DoneGiveup()};
}

// The index is checked before any access. A slot counts as empty when it holds the zero enum value
// or when its id has no row.
std::optional<UIModule_LearningBase::Skill> LearningSlots<MasterData::Special>::SlotSkill(int32_t slot) {
  const DragonData::Specials* specials = Specials();
  if (specials == nullptr || slot < 0 || slot >= specials->Length()) return std::nullopt;
  const MasterData::Special* row = specials->GetData(slot);
  if (specials->Item(slot) == MasterEnum::Special{} || row == nullptr) return std::nullopt;
  return ToSkill(*row);
}

// The index is passed on as it is; the base class calls this only with row numbers, here 0 to 2.
// Note that Change takes the id first.
void LearningSlots<MasterData::Special>::WriteSlot(int32_t slot, int32_t id) {
  if (DragonData::Specials* specials = Specials()) specials->Change(static_cast<MasterEnum::Special>(id), slot);
}

void LearningSlots<MasterData::Special>::UpdateAchievement() {
  AchievementUtil::SpecialNum();
}
