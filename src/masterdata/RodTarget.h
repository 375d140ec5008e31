/*
 * Declares the table of rod targets, whose rows hold no more than an id, the key, and a number.
 */
#pragma once
#include "foundation/MasterEnum/RodTarget.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_RodTarget(C) \
  C(MasterEnum::RodTarget, id)      \
  C(int32_t, value)

class RodTarget {
  MASTER_RECORD(RodTarget, MASTER_COLUMNS_RodTarget)
  MASTER_TABLE(RodTarget, MasterEnum::RodTarget, id)
};
MASTER_TABLE_ALIAS(RodTarget)

}  // namespace MasterData
