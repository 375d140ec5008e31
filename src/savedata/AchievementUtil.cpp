/*
 * Turns events of the current game into achievement progress. The methods find the master rows of
 * one kind and hand each chosen row to AchievementData, which stores the progress. The general
 * setters and the status checks feed whole kinds, while RankProgress and EarlierRankClear pick
 * rows by their parameters. The methods that read the current dragon leave everything unchanged
 * when there is none.
 */
#include "savedata/AchievementUtil.h"

#include "masterdata/Achievement.h"
#include "masterdata/DragonRace.h"
#include "savedata/AchievementData.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {

std::shared_ptr<DragonData> CurrentDragon() {
  // Null without a current game too, so callers need to test only one pointer.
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
  // Paired with the base values by index, so the order here must match that of
  // DragonData::Statuses: base[0] feeds HP and base[5] feeds SPD.
  static constexpr MasterEnum::AchievementKind kStatusKinds[] = {
      MasterEnum::AchievementKind::HP,  MasterEnum::AchievementKind::POW, MasterEnum::AchievementKind::HIT,
      MasterEnum::AchievementKind::DEF, MasterEnum::AchievementKind::AVO, MasterEnum::AchievementKind::SPD};
  const DragonData::Statuses base = dragon->GetBaseStatusValues();
  for (size_t i = 0; i < std::size(kStatusKinds); ++i) SetProgress(kStatusKinds[i], base[i]);
}

void AchievementUtil::RankProgress(int32_t rank) {
  const auto game = GameData::current();
  const auto* rows = MasterData::Achievement::SelectByKind(MasterEnum::AchievementKind::Rank);
  if (!game || rows == nullptr) return;
  for (const MasterData::Achievement* row : *rows) {
    if (row->param1() != rank) continue;
    int32_t cleared = 0;
    // Ranks below AC count in the arena record and AC itself in the championship. When the needed
    // record is absent, cleared stays 0 and is still passed on.
    if (rank < static_cast<int32_t>(AreanaRank::AC)) {
      if (game->areanaData) cleared = game->areanaData->GetClearedBattleNum(rank);
    } else if (game->championshipData && game->currentDragon && game->currentDragon->raceData != nullptr) {
      const auto category = static_cast<MasterEnum::DragonRaceCategory>(game->currentDragon->raceData->category());
      cleared = game->championshipData->GetCategory(category)->GetClearedBattleNum();
    }
    AchievementData::SetProgress(*row, cleared);
    return;
  }
}

void AchievementUtil::EarlierRankClear(int32_t rank) {
  const auto dragon = CurrentDragon();
  const auto* rows = MasterData::Achievement::SelectByKind(MasterEnum::AchievementKind::FastClear);
  if (!dragon || rows == nullptr) return;
  const int32_t turn = dragon->contractTurn();
  for (const MasterData::Achievement* row : *rows) {
    // The progress set is the row's own limit, not the turn. On turn 30, a row with limit 20 is
    // passed over and one with limit 40 gets progress 40.
    if (row->param2() == rank && row->param1() >= turn) AchievementData::SetProgress(*row, row->param1());
  }
}
