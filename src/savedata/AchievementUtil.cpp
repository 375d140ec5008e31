#include "savedata/AchievementUtil.h"

#include "masterdata/Achievement.h"
#include "savedata/AchievementData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {

std::shared_ptr<DragonData> CurrentDragon() {
  const auto game = GameData::current();
  return game ? game->currentDragon : nullptr;
}

}  // namespace

void AchievementUtil::SetProgress(MasterEnum::AchievementKind kind, int32_t value) {
  const auto* rows = MasterData::Achievement::SelectByKind(kind);
  if (rows == nullptr) return;
  for (const MasterData::Achievement* row : *rows) AchievementData::SetProgress(*row, value);
}

void AchievementUtil::AddProgress(MasterEnum::AchievementKind kind, int32_t amount) {
  const auto* rows = MasterData::Achievement::SelectByKind(kind);
  if (rows == nullptr) return;
  for (const MasterData::Achievement* row : *rows) AchievementData::AddProgress(*row, amount);
}

void AchievementUtil::AbilityNum() {
  if (const auto dragon = CurrentDragon())
    SetProgress(MasterEnum::AchievementKind::Ability, dragon->GetLearnedAiblityNum());
}

void AchievementUtil::SpecialNum() {
  if (const auto dragon = CurrentDragon())
    SetProgress(MasterEnum::AchievementKind::Special, dragon->GetLearnedSpecialNum());
}

void AchievementUtil::CheckOnContract() {
  const auto dragon = CurrentDragon();
  if (!dragon) return;
  AbilityNum();
  SpecialNum();
  static constexpr MasterEnum::AchievementKind kStatusKinds[] = {
      MasterEnum::AchievementKind::HP,  MasterEnum::AchievementKind::POW, MasterEnum::AchievementKind::HIT,
      MasterEnum::AchievementKind::DEF, MasterEnum::AchievementKind::AVO, MasterEnum::AchievementKind::SPD};
  const DragonData::Statuses base = dragon->GetBaseStatusValues();
  for (size_t i = 0; i < std::size(kStatusKinds); ++i) SetProgress(kStatusKinds[i], base[i]);
}
