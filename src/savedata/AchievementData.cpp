#include "savedata/AchievementData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kAchievementDataProgressFormat{
    &AchievementData::Progress::progress, &AchievementData::Progress::achieved, &AchievementData::Progress::received};
const savefmt::KeyedFormat kAchievementDataFormat{F("progressByID", &AchievementData::progressByID),
                                                  F("newMark", &AchievementData::newMark)};
}  // namespace

SAVE_RECORD_FORMAT(AchievementData::Progress, kAchievementDataProgressFormat)
SAVE_RECORD_FORMAT(AchievementData, kAchievementDataFormat)
