#pragma once
#include <vector>

#include "foundation/MasterEnum/DragonGrowthEvent.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The effects of the growth drug: amount min..max, effects of one category exclude each other,
// ratio is the draw weight.
#define MASTER_COLUMNS_DragonGrowthEvent(C) \
  C(MasterEnum::DragonGrowthEvent, id)      \
  C(int32_t, value)                         \
  C(int32_t, min)                           \
  C(int32_t, max)                           \
  C(bool, good)                             \
  C(int32_t, category)                      \
  C(int32_t, ratio)

class DragonGrowthEvent {
  MASTER_RECORD(DragonGrowthEvent, MASTER_COLUMNS_DragonGrowthEvent)
  MASTER_TABLE(DragonGrowthEvent, MasterEnum::DragonGrowthEvent, id)

 public:
  static const std::vector<const DragonGrowthEvent*>& goodRecords();
  static const std::vector<const DragonGrowthEvent*>& badRecords();
  static void Preprocess();
};
MASTER_TABLE_ALIAS(DragonGrowthEvent)

}  // namespace MasterData
