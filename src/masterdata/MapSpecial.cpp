/*
 * Groups the released MapSpecial rows by level with their weights; Preprocess rebuilds all levels
 * at once, and Select returns one by reference.
 */
#include "masterdata/MapSpecial.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<MapLevelSets<MapSpecial>>& SetByLevel() {
  static eng::ProcessStatic<MapLevelSets<MapSpecial>> sets;
  return sets;
}
}  // namespace

const MapSpecial::LevelSet& MapSpecial::Select(int32_t level) {
  return SetByLevel()->Of(level);
}

void MapSpecial::Preprocess() {
  SetByLevel()->Build(recoards());
}

}  // namespace MasterData
