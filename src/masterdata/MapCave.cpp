/*
 * Groups the released caves by map level for weighted draws; until Preprocess has run, Select
 * finds an empty set for each level.
 */
#include "masterdata/MapCave.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<MapLevelSets<MapCave>>& SetByLevel() {
  static eng::ProcessStatic<MapLevelSets<MapCave>> sets;
  return sets;
}
}  // namespace

const MapCave::LevelSet& MapCave::Select(int32_t level) {
  return SetByLevel()->Of(level);
}

void MapCave::Preprocess() {
  SetByLevel()->Build(recoards());
}

}  // namespace MasterData
