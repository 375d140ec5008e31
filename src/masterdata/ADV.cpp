#include "masterdata/ADV.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<ADV>>& RecordByLocation() {
  static eng::ProcessStatic<RowGroups<ADV>> groups;
  return groups;
}
}  // namespace

const std::vector<const ADV*>& ADV::Select(MasterEnum::ADVLocation location) {
  return RecordByLocation()->Of(static_cast<int32_t>(location));
}

// The None row is included: it is filed under its own location like every other row.
void ADV::Preprocess() {
  RowGroups<ADV> byLocation;
  for (ADV& row : mutableRows()) {
    row.adjustRates_ = {row.HPAdjust_, row.POWAdjust_, row.HITAdjust_, row.DEFAdjust_, row.AVOAdjust_, row.SPDAdjust_};
    byLocation.Add(static_cast<int32_t>(row.location_), &row);
  }
  *RecordByLocation() = std::move(byLocation);
}

}  // namespace MasterData
