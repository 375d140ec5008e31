/*
 * Resolves each effect's sorting layer name to the engine's numeric ID once, skipping the None
 * row.
 */
#include "masterdata/Effect.h"

#include "engine/render/SortingLayer.h"

namespace MasterData {

void Effect::Preprocess() {
  for (Effect& row : mutableRows()) {
    if (row.id_ == MasterEnum::Effect::None) continue;
    row.sortingLayerID_ = eng::SortingLayer::NameToID(row.sortingLayer_);
  }
}

}  // namespace MasterData
