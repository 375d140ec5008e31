/*
 * Keeps the released map abilities grouped by map level with their weights; Preprocess fills the
 * groups from the rows, and Select reads them.
 */
#include "masterdata/MapAbility.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<MapLevelSets<MapAbility>>& SetByLevel() {
  static eng::ProcessStatic<MapLevelSets<MapAbility>> sets;
  return sets;
}
}  // namespace

const MapAbility::LevelSet& MapAbility::Select(int32_t level) {
  return SetByLevel()->Of(level);
}

void MapAbility::Preprocess() {
  SetByLevel()->Build(recoards());
}

}  // namespace MasterData
