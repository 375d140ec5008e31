#include "menu/AchievementList.h"

#include "masterdata/Achievement.h"
#include "masterdata/AchievementKind.h"
#include "savedata/AchievementData.h"
#include "savedata/GameData.h"
#include "savedata/IFooterDisplay.h"
#include "savedata/IHeaderDisplay.h"

namespace Header {

int64_t AchievementList::HeadlessAllGet() {
  auto game = GameData::current();
  if (game == nullptr || game->achievementData == nullptr) return 0;
  const int64_t before = game->GetMoney();
  for (const MasterData::AchievementKind* kind : MasterData::AchievementKind::displayOrderedRecords()) {
    const auto* levels = MasterData::Achievement::SelectByKind(kind->id());
    if (levels == nullptr) continue;
    for (const MasterData::Achievement* level : *levels) {
      const auto progress = game->achievementData->GetProgress(level->id());
      if (progress->received) continue;
      // A level without a goal is never reached, so it is never paid.
      if (progress->progressMax <= 0 || progress->progress < progress->progressMax) break;
      game->AddMoney(level->reward(), false);
      progress->received = true;
    }
  }
  if (IHeaderDisplay* header = IHeaderDisplay::slot().current()) header->RefreshAchievementNewMark();
  if (IFooterDisplay* footer = IFooterDisplay::slot().current()) footer->UpdateMoneyDisplay(false);
  return game->GetMoney() - before;
}

}  // namespace Header
