/*
 * Builds the list of open achievements and pays out the reached ones. MakeAchievementList gives
 * each kind at most one entry, at its first unreceived level; PayAllReached pays an entry and lets
 * Advance move it on, until a level is not reached or the kind has run out. Entries are shared
 * pointers changed in place, so whoever holds one sees its new level.
 */
#include "menu/AchievementList.h"

#include <algorithm>

#include "masterdata/Achievement.h"
#include "masterdata/AchievementKind.h"
#include "savedata/AchievementData.h"
#include "savedata/GameData.h"
#include "savedata/IFooterDisplay.h"
#include "savedata/IHeaderDisplay.h"

namespace Header {

AchievementList::Entries AchievementList::MakeAchievementList() {
  Entries list;
  const auto game = GameData::current();
  if (game == nullptr || game->achievementData == nullptr) return list;
  for (const MasterData::AchievementKind* kind : MasterData::AchievementKind::displayOrderedRecords()) {
    const auto* levels = MasterData::Achievement::SelectByKind(kind->id());
    if (levels == nullptr) continue;
    const auto first = std::find_if(levels->begin(), levels->end(), [&](const MasterData::Achievement* level) {
      return !game->achievementData->GetProgress(level->id())->received;
    });
    if (first == levels->end()) continue;
    auto entry = std::make_shared<Achievement>();
    entry->SetMasterData(*first);
    list.push_back(std::move(entry));
  }
  return list;
}

bool AchievementList::Advance(Entries& list, const std::shared_ptr<Achievement>& entry) {
  const MasterData::Achievement* paid = entry->mstData();
  const auto* levels = paid != nullptr ? MasterData::Achievement::SelectByKind(paid->kind()) : nullptr;
  if (levels != nullptr) {
    // Finds the paid level by its number within the kind; the next one is simply the following
    // element, so the kind's rows need to stand in level order.
    const auto at = std::find_if(levels->begin(), levels->end(),
                                 [&](const MasterData::Achievement* level) { return level->level() == paid->level(); });
    if (at != levels->end() && std::next(at) != levels->end()) {
      entry->SetMasterData(*std::next(at));
      return true;
    }
  }
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  return false;
}

int64_t AchievementList::PayAllReached(Entries& list) {
  const auto game = GameData::current();
  if (game == nullptr) return 0;
  const int64_t before = game->GetMoney();
  // Advance can erase from list, which would upset a loop running over it; the copy also keeps an
  // erased entry alive until its turn is over.
  const Entries copy = list;
  for (const auto& entry : copy) {
    // With two levels reached and a third not, this pays twice and leaves the entry on the third.
    while (entry->canReceive()) {
      entry->RecieveReward(false);
      // An entry taken off the list still points at its paid level and still counts as reached, so
      // without the break it would be paid again and again.
      if (!Advance(list, entry)) break;
    }
  }
  // Taken from the balance and not from the rewards added up, so it tells what really arrived.
  return game->GetMoney() - before;
}

int64_t AchievementList::HeadlessAllGet() {
  Entries list = MakeAchievementList();
  const int64_t gained = PayAllReached(list);
  // Either display may be absent, as when no screen is up, and is then skipped.
  if (IHeaderDisplay* header = IHeaderDisplay::slot().current()) header->RefreshAchievementNewMark();
  if (IFooterDisplay* footer = IFooterDisplay::slot().current()) footer->UpdateMoneyDisplay(false);
  return gained;
}

}  // namespace Header
