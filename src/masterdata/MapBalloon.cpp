/*
 * Looks up balloon settings by scanning the rows on each call, so it keeps no index and needs no
 * preprocessing.
 */
#include "masterdata/MapBalloon.h"

namespace MasterData {

const MapBalloon* MapBalloon::Select(MasterEnum::MapCategory category, int32_t level) {
  for (const MapBalloon& row : recoards()) {
    if (row.id_ == MasterEnum::MapBalloon::None) continue;
    if (row.category_ == category && row.level_ == level) return &row;
  }
  return nullptr;
}

}  // namespace MasterData
