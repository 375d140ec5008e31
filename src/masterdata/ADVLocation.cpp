#include "masterdata/ADVLocation.h"

namespace MasterData {

// Nothing sets the mark back: a row keeps the false it was loaded with unless it is rare.
void ADVLocation::Preprocess() {
  for (ADVLocation& row : mutableRows()) {
    if (row.id_ != MasterEnum::ADVLocation::None && row.appearRate_ >= 0) row.rareLocation_ = true;
  }
}

}  // namespace MasterData
