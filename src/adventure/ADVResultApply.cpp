/*
 * Carries an adventure's results into the save data and picks the scene that follows.
 * ApplyCaveLoss rewrites the result in place, so it has to run before AddItems reads that result.
 * The two share mapDataIndexInItems, which tells the map's slot from an ordinary item. NextScene
 * looks at the turns remaining, so it belongs after FinishAdventure has advanced them.
 */
#include "adventure/ADVResultApply.h"

#include <cmath>

#include "foundation/AppConst.h"
#include "masterdata/ADV.h"
#include "masterdata/Item.h"
#include "savedata/ADVResult.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/Inventory.h"
#include "savedata/MapData.h"
#include "savedata/RecordData.h"

namespace World {

void ADVResultApply::ApplyCaveLoss(ADVResult& result, float growCoef) {
  auto grown = result.GetStatusValues();
  for (int32_t& v : grown) v = static_cast<int32_t>(std::floor(growCoef * static_cast<float>(v)));
  result.SetStatusValues(grown);
  const int32_t lose = result.loseItemIndex;
  if (lose >= 0 && lose < static_cast<int32_t>(result.items.size())) {
    result.items = {result.items[static_cast<size_t>(lose)]};
    // The kept item now sits in slot 0, so the map's index follows it there: with three items and
    // both indexes at 2, the map ends at 0.
    if (result.mapDataIndexInItems == lose) {
      result.mapDataIndexInItems = 0;
    } else {
      result.mapDataIndexInItems = -1;
      result.mapData = nullptr;
    }
  } else {
    result.mapDataIndexInItems = -1;
    result.mapData = nullptr;
  }
}

int32_t ADVResultApply::BreederExp(const ADVData::Destination& dest, float coef, float coefRare1) {
  int32_t exp = static_cast<int32_t>(std::floor(coef * static_cast<float>(dest.takeTime)));
  const MasterData::ADV* row = dest.mapDataCopy == nullptr ? MasterData::ADV::Select(dest.advID) : nullptr;
  // A destination with a map copy has no row here and skips this. Flooring twice matters: 25
  // minutes at 1.5 give 37, then 1.5 again gives 55, where one floor would give 56.
  if (row != nullptr && row->location() == AppConst::RareADVLocations[0])
    exp = static_cast<int32_t>(std::floor(coefRare1 * static_cast<float>(exp)));
  return exp;
}

std::vector<MasterEnum::Item> ADVResultApply::AddItems(const ADVResult& result, Inventory& inventory) {
  std::vector<MasterEnum::Item> contracts;
  for (size_t k = 0; k < result.items.size(); ++k) {
    if (static_cast<int32_t>(k) == result.mapDataIndexInItems) {
      // The inventory gets a duplicate, so the result keeps its own map.
      if (result.mapData != nullptr) inventory.AddMap(result.mapData->Duplicate());
      continue;
    }
    const MasterData::Item* row = inventory.AddItem(result.items[k], 1);
    if (row != nullptr && row->category() == MasterEnum::ItemCategory::ItemCategory_Contract)
      contracts.push_back(result.items[k]);
  }
  return contracts;
}

int32_t ADVResultApply::FinishAdventure(GameData& game) {
  if (game.advData == nullptr) return 0;
  // Counted before the record is ended below, because the turn and the adventure total both
  // advance by it.
  const int32_t n = game.advData->GetFinishedDestinationNum();
  game.advData->ConsumeMaps();
  game.advData->FinishResult();
  if (game.currentDragon != nullptr) game.currentDragon->IncreaseTurn(n);
  if (game.recordData != nullptr) game.recordData->adventureNum += n;
  return n;
}

SceneName ADVResultApply::NextScene(const GameData& game) {
  if (game.storyProgress == StoryProgress::PlayAdv) return SceneName::World;
  if (game.currentDragon != nullptr && game.currentDragon->GetRemainTurn() == 0) return SceneName::Garden;
  return SceneName::World;
}

}  // namespace World
