#include "savedata/ChampionshipData.h"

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
