/*
 * Fills each kind of map entry from the master rows its ids point to, adding up their costs on the
 * way. Special and ability maps also compare their skills with the current dragon, once, in the
 * constructor. The flags found there serve both the detail panel and the usability answer, so an
 * entry has to be created anew after the dragon or its skills change. Ids without a row are
 * skipped and cost nothing.
 */
#include "adventure/MapListItemKinds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "masterdata/Ability.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"
#include "masterdata/Special.h"
#include "savedata/DragonData.h"
#include "savedata/GameData.h"
#include "savedata/MapData.h"

namespace World::MapList {

namespace {
// The pointer does not own the dragon, so use it straight away and do not store it.
const DragonData* CurrentDragon() {
  const auto game = GameData::current();
  return game ? game->currentDragon.get() : nullptr;
}

// A skill the dragon already holds in the same kind at an equal or higher level cannot be learnt.
bool CanLearnSpecial(const MasterData::Special* special) {
  if (special == nullptr) return false;
  const DragonData* dragon = CurrentDragon();
  // Without a dragon or its specials the loop does not run, and an existing skill counts as
  // learnable.
  for (int32_t slot = 0; dragon && dragon->specials && slot < dragon->specials->Length(); ++slot) {
    const MasterData::Special* held = dragon->specials->GetData(slot);
    // Only the same kind at the same or a higher level blocks: holding level 2 rules out levels 1
    // and 2, while level 3 can still be learnt.
    if (held != nullptr && held->kind() == special->kind() && held->level() >= special->level()) return false;
  }
  return true;
}

bool CanLearnAbility(const MasterData::Ability* ability) {
  if (ability == nullptr) return false;
  const DragonData* dragon = CurrentDragon();
  if (dragon == nullptr) return true;
  // Empty slots and slots without data fail the test early and so do not block learning.
  return std::none_of(dragon->abilities.begin(), dragon->abilities.end(), [ability](const auto& slot) {
    return slot && slot->data && slot->data->kind() == ability->kind() && slot->data->level() >= ability->level();
  });
}
}  // namespace

// The base receives a copy of the data pointer, not a moved one, because the body still reads the
// map.
MapListItem_Cave::MapListItem_Cave(std::shared_ptr<MapData> data, std::shared_ptr<IMapListItemExternalControl> control)
    : MapListItem(data, std::move(control)) {
  // Id 0 is each table's empty row: a part missing from a damaged map stays missing.
  if (const int16_t status = data->GetMasterID(1); status != 0)
    _mstStatus = MasterData::MapStatus::Select(static_cast<MasterEnum::MapStatus>(status));
  // Positions 2 and 3 hold the item ids, after the cave at 0 and the status at 1. The cave id adds
  // no cost here.
  for (int32_t i : {2, 3}) {
    const int16_t id = data->GetMasterID(i);
    const MasterData::MapItem* item =
        id != 0 ? MasterData::MapItem::Select(static_cast<MasterEnum::MapItem>(id)) : nullptr;
    // With one item missing, the list is shorter and the entry costs only what the other item
    // costs.
    if (item == nullptr) continue;
    _mstItems.push_back(item);
    AddCost(item->timeCost(), item->moneyCost());
  }
}

const std::array<float, 6>* MapListItem_Cave::GetGrowRates() const {
  // The result points into the master row; a cave without a status row has no growth rates to
  // show.
  return _mstStatus ? &_mstStatus->growRates() : nullptr;
}

MapListItem_Special::MapListItem_Special(std::shared_ptr<MapData> data,
                                         std::shared_ptr<IMapListItemExternalControl> control)
    : MapListItem(data, std::move(control)) {
  for (int16_t id : data->masterIDs) {
    const MasterData::MapSpecial* row = MasterData::MapSpecial::Select(static_cast<MasterEnum::MapSpecial>(id));
    if (row == nullptr) continue;
    AddCost(row->timeCost(), row->moneyCost());
    // A map row whose skill does not exist still adds its cost and is listed, but as not
    // learnable.
    const bool learnable = CanLearnSpecial(MasterData::Special::Select(row->special()));
    if (!learnable) eng::Log::Info("This special can't learn");
    _mstArray.push_back(row);
    // Both vectors grow in the same pass, so index i of the flags belongs to index i of the rows.
    // Skipping a row must skip both.
    _learnables.push_back(learnable);
    _anyLearables = _anyLearables || learnable;
  }
}

MapCannotUseReason MapListItem_Special::GetCannotUseReason() const {
  // The common reasons come first, so a learning reason shows up only when money and remaining
  // uses are sufficient.
  const MapCannotUseReason common = MapListItem::GetCannotUseReason();
  if (common != MapCannotUseReason::None) return common;
  // One learnable skill is enough: flags of false, true, false leave the map usable. If no row was
  // found at all, the reason is CannotLearnSpecial.
  return _anyLearables ? MapCannotUseReason::None : MapCannotUseReason::CannotLearnSpecial;
}

MapListItem_Ability::MapListItem_Ability(std::shared_ptr<MapData> data,
                                         std::shared_ptr<IMapListItemExternalControl> control)
    : MapListItem(data, std::move(control)) {
  for (int16_t id : data->masterIDs) {
    const MasterData::MapAbility* row = MasterData::MapAbility::Select(static_cast<MasterEnum::MapAbility>(id));
    if (row == nullptr) continue;
    AddCost(row->timeCost(), row->moneyCost());
    // Judged against the dragon's abilities at this moment and kept in step with the row list, as
    // for specials.
    const bool learnable = CanLearnAbility(MasterData::Ability::Select(row->ability()));
    if (!learnable) eng::Log::Info("This ability can't learn");
    _mstArray.push_back(row);
    _learnables.push_back(learnable);
    _anyLearables = _anyLearables || learnable;
  }
}

MapCannotUseReason MapListItem_Ability::GetCannotUseReason() const {
  const MapCannotUseReason common = MapListItem::GetCannotUseReason();
  if (common != MapCannotUseReason::None) return common;
  // The map is refused only if none of its abilities can be learnt, which includes a map with no
  // known row.
  return _anyLearables ? MapCannotUseReason::None : MapCannotUseReason::CannotLearnAbility;
}

}  // namespace World::MapList
