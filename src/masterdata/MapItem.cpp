/*
 * Groups the released map items by level for weighted draws; the sets point into the table rows,
 * so reloading those requires Preprocess again.
 */
#include "masterdata/MapItem.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<MapLevelSets<MapItem>>& SetByLevel() {
  static eng::ProcessStatic<MapLevelSets<MapItem>> sets;
  return sets;
}
}  // namespace

const MapItem::LevelSet& MapItem::Select(int32_t level) {
  return SetByLevel()->Of(level);
}

void MapItem::Preprocess() {
  SetByLevel()->Build(recoards());
}

}  // namespace MasterData
