#include "garden/view/UIModule_LearningSpecial.h"

#include "foundation/LTX.h"
#include "masterdata/Special.h"
#include "savedata/AchievementUtil.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
DragonData::Specials* Specials() {
  auto game = GameData::current();
  return game != nullptr && game->currentDragon != nullptr ? game->currentDragon->specials.get() : nullptr;
}
}  // namespace

UIModule_LearningBase::Skill UIModule_LearningSpecial::ToSkill(const MasterData::Special& row) {
  return Skill{static_cast<int32_t>(row.id()), row.kind(), row.name().current, row.help(), row.iconName()};
}

UIModule_LearningBase::Texts UIModule_LearningSpecial::GetTexts() const {
  return Texts{LTX::LeanSpecial_DontLean(),   LTX::LeanSpecial_Forget(),        LTX::LeanSpecial_Lean(),
               LTX::LeanSpecial_NeedForget(), LTX::LeanSpecial_ConfirmForget(), LTX::LeanSpecial_ConfirmGiveup(),
               LTX::LeanSpecial_DoneForget(), LTX::LeanSpecial_DoneGiveup()};
}

std::optional<UIModule_LearningBase::Skill> UIModule_LearningSpecial::SlotSkill(int32_t slot) const {
  const DragonData::Specials* specials = Specials();
  if (specials == nullptr || slot < 0 || slot >= specials->Length()) return std::nullopt;
  const MasterData::Special* row = specials->GetData(slot);
  if (specials->Item(slot) == MasterEnum::Special{} || row == nullptr) return std::nullopt;
  return ToSkill(*row);
}

void UIModule_LearningSpecial::WriteSlot(int32_t slot, int32_t id) {
  if (DragonData::Specials* specials = Specials()) specials->Change(static_cast<MasterEnum::Special>(id), slot);
}

void UIModule_LearningSpecial::UpdateAchievement() {
  AchievementUtil::SpecialNum();
}

eng::Routine UIModule_LearningSpecial::CoUpdateShow(const MasterData::Special& highlight, eng::Color color) {
  return CoShow(ToSkill(highlight), color);
}

eng::Routine UIModule_LearningSpecial::CoUpdateLevelUP(const MasterData::Special& mstSpecial) {
  return CoLevelUp({ToSkill(mstSpecial)});
}

eng::Routine UIModule_LearningSpecial::CoUpdateLevelUP(const std::vector<const MasterData::Special*>& list) {
  std::vector<Skill> skills;
  for (const MasterData::Special* row : list) {
    if (row != nullptr) skills.push_back(ToSkill(*row));
  }
  return CoLevelUp(std::move(skills));
}

eng::Routine UIModule_LearningSpecial::CoUpdateLearning(const MasterData::Special& mstSpecial) {
  return CoLearning(ToSkill(mstSpecial));
}
