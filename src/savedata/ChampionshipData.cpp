/*
 * Keeps championship progress as a map from race category to a record holding that category's
 * battle entries. Records are made on demand: GetOrAddBattle reads the category from the match's
 * master row and goes through GetCategory, which adds a missing one. OnLoad has to run after
 * loading and before the methods that walk the map, since they dereference categories without a
 * null check. Entries are handed out as shared pointers, so a caller's change to a stored entry
 * changes the progress itself.
 */
#include "savedata/ChampionshipData.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/Utility.h"
#include "masterdata/ChampionShip.h"
#include "masterdata/DragonRace.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"

namespace {
using savefmt::F;
const savefmt::PositionalFormat kChampionshipDataBattleFormat{
    &ChampionshipData::Battle::ID, &ChampionshipData::Battle::cleared, &ChampionshipData::Battle::firstRwdItemIndex};
const savefmt::PositionalFormat kChampionshipDataCategoryFormat{
    &ChampionshipData::Category::opened, &ChampionshipData::Category::complete, &ChampionshipData::Category::battleList,
    &ChampionshipData::Category::everCompleteStat};
const savefmt::KeyedFormat kChampionshipDataFormat{
    F("_categoryByRaceCategory", &ChampionshipData::_categoryByRaceCategory),
    F("newOpened", &ChampionshipData::newOpened)};
}  // namespace

SAVE_RECORD_FORMAT(ChampionshipData::Battle, kChampionshipDataBattleFormat)
SAVE_RECORD_FORMAT(ChampionshipData::Category, kChampionshipDataCategoryFormat)
SAVE_RECORD_FORMAT(ChampionshipData, kChampionshipDataFormat)

std::shared_ptr<ChampionshipData::Category> ChampionshipData::GetCategory(MasterEnum::DragonRaceCategory raceCategory) {
  auto& category = _categoryByRaceCategory[raceCategory];
  if (!category) category = std::make_shared<Category>();
  return category;
}

int32_t ChampionshipData::Category::GetClearedBattleNum() const {
  int32_t num = 0;
  for (const auto& b : battleList) num += b && b->cleared ? 1 : 0;
  return num;
}

void ChampionshipData::OnLoad() {
  // Null categories go first because the next loop dereferences each one that is left.
  std::erase_if(_categoryByRaceCategory, [](const auto& entry) { return entry.second == nullptr; });
  for (auto& [raceCategory, category] : _categoryByRaceCategory) std::erase(category->battleList, nullptr);
}

std::shared_ptr<ChampionshipData::Battle> ChampionshipData::GetOrAddBattle(MasterEnum::ChampionShip id) {
  const MasterData::ChampionShip* row = MasterData::ChampionShip::Select(id);
  if (row == nullptr) {
    eng::Log::Warning("No championship row for battle " + std::to_string(static_cast<int32_t>(id)));
    // This entry is not put in the map, so whatever a caller sets on it stays out of the progress,
    // and a second call with the same id makes another one.
    auto detached = std::make_shared<Battle>();
    detached->ID = id;
    return detached;
  }
  const auto category = GetCategory(static_cast<MasterEnum::DragonRaceCategory>(row->category()));
  for (const auto& b : category->battleList) {
    if (b && b->ID == id) return b;
  }
  auto added = std::make_shared<Battle>();
  added->ID = id;
  category->battleList.push_back(added);
  return added;
}

bool ChampionshipData::IsCategoryAllClear(MasterEnum::DragonRaceCategory raceCategory) {
  // Looking up adds no category.
  const auto it = _categoryByRaceCategory.find(raceCategory);
  // The master rows decide, not the stored entries: with rows 1, 2 and 3 and only 1 and 2 cleared,
  // row 3 gives false even if it has no entry. A category without rows gives true.
  for (const MasterData::ChampionShip* row : MasterData::ChampionShip::SelectByCategory(raceCategory)) {
    bool cleared = false;
    if (it != _categoryByRaceCategory.end()) {
      for (const auto& b : it->second->battleList) cleared = cleared || (b && b->ID == row->id() && b->cleared);
    }
    if (!cleared) return false;
  }
  return true;
}

bool ChampionshipData::IsOpenedCurrentDragonCategory() {
  const auto game = GameData::current();
  if (!game || !game->currentDragon || game->currentDragon->raceData == nullptr) return false;
  // GetCategory adds a missing category, so even this query can grow the map; the new one starts
  // closed and gives false.
  return GetCategory(static_cast<MasterEnum::DragonRaceCategory>(game->currentDragon->raceData->category()))->opened;
}

bool ChampionshipData::IsCompleteInAnyOneOfCategories() const {
  for (const auto& [raceCategory, category] : _categoryByRaceCategory) {
    if (category->everCompleteStat) return true;
  }
  return false;
}

void ChampionshipData::ResetOnNewContract() {
  for (auto& [raceCategory, category] : _categoryByRaceCategory) {
    category->opened = false;
    category->complete = false;
    // The drawn first-reward indexes go with the entries, so a draw has to come after this call to
    // last.
    category->battleList.clear();
  }
}

void ChampionshipData::ResetFirstRewardItemIndex() {
  for (const MasterData::ChampionShip& row : MasterData::ChampionShip::recoards()) {
    if (row.id() == MasterEnum::ChampionShip::None) continue;
    GetOrAddBattle(row.id())->firstRwdItemIndex = Utility::LotteryByRateArray(row._firstRewrdItemRates(), 100);
  }
}
