// The treasure-map helpers of Utility.
#include "savedata/UtilityMap.h"

#include "foundation/MasterEnum/MapCategoryName.h"
#include "foundation/Utility.h"
#include "masterdata/Item.h"
#include "masterdata/MapAbility.h"
#include "masterdata/MapCave.h"
#include "masterdata/MapItem.h"
#include "masterdata/MapSpecial.h"
#include "masterdata/MapStatus.h"

namespace {

// One weighted draw from a level set; a draw of -1 takes the first row.
template <class LevelSet>
int16_t Draw(const LevelSet& set) {
  // Rates and records run in parallel, so the drawn position in one is used as the index into the
  // other.
  const int32_t index = Utility::LotteryByRateArray(set.rates, set.totalRatio);
  const auto* row = Utility::SafeGetArrayElem(set.records, index);
  // No row gives ID 0. IDs are narrowed to 16 bits, the width of the map's ID list, so table IDs
  // must fit in that.
  return row != nullptr ? static_cast<int16_t>(row->id()) : int16_t{0};
}

}  // namespace

// The last digit is the level and the rest names the category: 812 gives level 2 and 812 - 2 =
// 810, a special map.
std::pair<MasterEnum::MapCategory, MapLevel> Utility::MakeMapCategoryAndLevel(MasterEnum::Item itemID) {
  const int32_t id = static_cast<int32_t>(itemID);
  const int32_t level = id % 10;
  // Without this range check 804 would reduce to 800 and pass as a cave map of level 4.
  if (level >= 1 && level <= 3) {
    switch (id - level) {
      case 800: return {MasterEnum::MapCategory::Cave, static_cast<MapLevel>(level)};
      case 810: return {MasterEnum::MapCategory::Special, static_cast<MapLevel>(level)};
      case 820: return {MasterEnum::MapCategory::Ability, static_cast<MapLevel>(level)};
      default: break;
    }
  }
  // The row is looked up only to put a name in the log; an item without a row is logged by its
  // number.
  const MasterData::Item* row = MasterData::Item::Select(itemID);
  eng::Log::Error("[MakeMapCategoryAndLevel] Unexpected ItemId: " + (row ? row->name() : std::to_string(id)));
  return {MasterEnum::MapCategory::None, MapLevel::None};
}

std::shared_ptr<MapData> Utility::CreateMapData(MasterEnum::MapCategory mapCategory, MapLevel mapLevel) {
  const int32_t level = static_cast<int32_t>(mapLevel);
  // Contents are passed on as a bare ID list, so their meaning rests on the category and the
  // position.
  std::vector<int16_t> ids;
  switch (mapCategory) {
    case MasterEnum::MapCategory::Ability:
      // A drawn row is not taken out of the set, so the same ID can come up more than once.
      for (int i = 0; i < 4; ++i) ids.push_back(Draw(MasterData::MapAbility::Select(level)));
      break;
    case MasterEnum::MapCategory::Special:
      for (int i = 0; i < 3; ++i) ids.push_back(Draw(MasterData::MapSpecial::Select(level)));
      break;
    case MasterEnum::MapCategory::Cave:
      // The order is fixed: cave, status, then two items. Swapping these lines would put IDs in
      // the wrong positions and also change which random numbers each draw uses.
      ids.push_back(Draw(MasterData::MapCave::Select(level)));
      ids.push_back(Draw(MasterData::MapStatus::Select(level)));
      for (int i = 0; i < 2; ++i) ids.push_back(Draw(MasterData::MapItem::Select(level)));
      break;
    // An unexpected category is logged and leaves the list empty, and the record is still
    // requested below.
    default: eng::Log::Error("Unexpected MapCategory: " + MasterEnum::MapCategoryName(mapCategory)); break;
  }
  return MapData::CreateByADV(mapCategory, mapLevel, ids);
}
