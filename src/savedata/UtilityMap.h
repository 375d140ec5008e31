#pragma once
// The treasure-map helpers of Utility that read the map tables and make map records.
#include <memory>
#include <utility>

#include "foundation/MasterEnum/Item.h"
#include "foundation/MasterEnum/MapCategory.h"
#include "savedata/MapData.h"

namespace Utility {
// Items 801-803 are cave maps of level 1-3, 811-813 special maps, 821-823 ability maps; any other
// id gives None and None (logged).
std::pair<MasterEnum::MapCategory, MapLevel> MakeMapCategoryAndLevel(MasterEnum::Item itemID);
// A map found on an adventure, its contents drawn from the level's sets with the shared generator.
std::shared_ptr<MapData> CreateMapData(MasterEnum::MapCategory mapCategory, MapLevel mapLevel);
}  // namespace Utility
