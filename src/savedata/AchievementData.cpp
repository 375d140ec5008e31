/*
 * Counts progress toward achievements and marks each one achieved when its goal is reached. The
 * goals are not saved: Progress::OnLoad derives them from the master rows, both after loading and
 * when GetProgress creates an entry. SetProgress and AddProgress both end in ApplyProgress, which
 * acts on the current game's data and not on the object they are called on.
 */
#include "savedata/AchievementData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "masterdata/Achievement.h"
#include "masterdata/Areana.h"
#include "savedata/GameData.h"
#include "savedata/IHeaderDisplay.h"
#include "savedata/RecordData.h"

namespace {
using savefmt::F;
// Identified by order alone, so the three members must keep their places.
const savefmt::PositionalFormat kAchievementDataProgressFormat{
    &AchievementData::Progress::progress, &AchievementData::Progress::achieved, &AchievementData::Progress::received};
const savefmt::KeyedFormat kAchievementDataFormat{F("progressByID", &AchievementData::progressByID),
                                                  F("newMark", &AchievementData::newMark)};
}  // namespace

SAVE_RECORD_FORMAT(AchievementData::Progress, kAchievementDataProgressFormat)
SAVE_RECORD_FORMAT(AchievementData, kAchievementDataFormat)

void AchievementData::Progress::OnLoad(MasterEnum::Achievement id) {
  const MasterData::Achievement* row = MasterData::Achievement::Select(id);
  if (row == nullptr) {
    eng::Log::Error("Achievement master record not foudn: " + std::to_string(static_cast<int32_t>(id)));
    return;
  }
  beforeLevelProgressMax = 0;
  if (row->kind() == MasterEnum::AchievementKind::Rank) {
    // Ranks D to SS count their arena battles; the championship ranks need three.
    progressMax = row->param1() < 6 ? MasterData::Areana::GetRankRecordNum(row->param1()) : 3;
    return;
  }
  progressMax = row->param1();
  // Levels of one kind form a ladder: with goals of 10 and 30, level 2 gets 10 as the previous
  // goal and 30 as its own.
  if (row->level() >= 2) {
    if (const MasterData::Achievement* before =
            MasterData::Achievement::SelectWithLevel(row->kind(), row->level() - 1)) {
      beforeLevelProgressMax = before->param1();
    } else {
      eng::Log::Error("Before level Achievement master not found. id:" + std::to_string(static_cast<int32_t>(id)) +
                      ", kind:" + std::to_string(static_cast<int32_t>(row->kind())) +
                      ", level:" + std::to_string(row->level()));
    }
  }
}

void AchievementData::OnLoad() {
  for (const auto& [id, progress] : progressByID) {
    if (progress) progress->OnLoad(id);
  }
}

void AchievementData::Reset() {
  progressByID.clear();
  newMark = false;
}

// Never returns null: a missing or null entry is created with its goal. The pointer is shared with
// the map, so changes made through it reach the record.
std::shared_ptr<AchievementData::Progress> AchievementData::GetProgress(MasterEnum::Achievement id) {
  auto& slot = progressByID[id];
  if (!slot) {
    slot = std::make_shared<Progress>();
    slot->OnLoad(id);
  }
  return slot;
}

namespace {

void ApplyProgress(const MasterData::Achievement& row, int64_t value) {
  const auto game = GameData::current();
  if (!game || !game->achievementData) return;
  AchievementData& data = *game->achievementData;
  const auto entry = data.GetProgress(row.id());
  // Clamped before narrowing, so a large 64-bit value cannot wrap: 8 plus 5 against a goal of 10
  // is stored as 10.
  entry->progress = static_cast<int32_t>(std::min<int64_t>(value, entry->progressMax));
  // Progress still follows new values after this point, but the mark and the achieved count below
  // are handled once per achievement.
  if (entry->achieved) return;
  // A level without a goal (its master row or its rank's battles missing) is never reached.
  entry->achieved = entry->progressMax > 0 && value >= entry->progressMax;
  if (entry->achieved) data.newMark = true;
  if (IHeaderDisplay* header = IHeaderDisplay::slot().current()) header->RefreshAchievementNewMark();
  if (!entry->achieved) return;
  if (game->recordData) ++game->recordData->achievedNum;
}

}  // namespace

void AchievementData::SetProgress(const MasterData::Achievement& row, int32_t progress) {
  ApplyProgress(row, progress);
}

void AchievementData::AddProgress(const MasterData::Achievement& row, int32_t addNum) {
  const auto game = GameData::current();
  if (!game || !game->achievementData) return;
  // Added in 64 bits because two int32_t values could overflow before the clamp.
  ApplyProgress(row, int64_t{game->achievementData->GetProgress(row.id())->progress} + addNum);
}
