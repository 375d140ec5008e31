/*
 * Declares the table of rod features, whose rows hold no more than an id, the key, and a number.
 */
#pragma once
#include "foundation/MasterEnum/RodFeature.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_RodFeature(C) \
  C(MasterEnum::RodFeature, id)      \
  C(int32_t, value)

class RodFeature {
  MASTER_RECORD(RodFeature, MASTER_COLUMNS_RodFeature)
  MASTER_TABLE(RodFeature, MasterEnum::RodFeature, id)
};
MASTER_TABLE_ALIAS(RodFeature)

}  // namespace MasterData
