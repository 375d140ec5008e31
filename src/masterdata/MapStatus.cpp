#include "masterdata/MapStatus.h"

namespace MasterData {

// Rows of a later release get their growth rates too; they only stay out of the level sets.
void MapStatus::Preprocess() {
  for (MapStatus& row : mutableRows()) {
    if (row.id_ == MasterEnum::MapStatus::None) continue;
    row.growRates_ = {row.HP_, row.POW_, row.HIT_, row.DEF_, row.AVO_, row.SPD_};
  }
  MapLevelTable<MapStatus>::Preprocess();
}

}  // namespace MasterData
