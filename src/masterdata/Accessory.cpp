#include "masterdata/Accessory.h"

namespace MasterData {

// A row of another category keeps the position it had.
void Accessory::Preprocess() {
  for (Accessory& row : mutableRows()) {
    if (row.id_ == MasterEnum::Accessory::None) continue;
    switch (row.category_) {
      case MasterEnum::AcceCategory::Head: row.partsPos_ = AccePartsPos::Head; break;
      case MasterEnum::AcceCategory::Side:
      case MasterEnum::AcceCategory::Side2: row.partsPos_ = AccePartsPos::Side; break;
      case MasterEnum::AcceCategory::Body:
      case MasterEnum::AcceCategory::Body2: row.partsPos_ = AccePartsPos::Body; break;
      default: break;
    }
  }
}

}  // namespace MasterData
