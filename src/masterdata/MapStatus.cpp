#include "masterdata/MapStatus.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<MapLevelSets<MapStatus>>& SetByLevel() {
  static eng::ProcessStatic<MapLevelSets<MapStatus>> sets;
  return sets;
}
}  // namespace

const MapStatus::LevelSet& MapStatus::Select(int32_t level) {
  return SetByLevel()->Of(level);
}

// Rows of a later release get their growth rates too; they only stay out of the level sets.
void MapStatus::Preprocess() {
  for (MapStatus& row : mutableRows()) {
    if (row.id_ == MasterEnum::MapStatus::None) continue;
    row.growRates_ = {row.HP_, row.POW_, row.HIT_, row.DEF_, row.AVO_, row.SPD_};
  }
  SetByLevel()->Build(recoards());
}

}  // namespace MasterData
