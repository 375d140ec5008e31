/*
 * Declares the table of rod trigger types, whose rows hold no more than an id, which is the key,
 * and a number.
 */
#pragma once
#include "foundation/MasterEnum/RodTriggerType.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_RodTriggerType(C) \
  C(MasterEnum::RodTriggerType, id)      \
  C(int32_t, value)

class RodTriggerType {
  MASTER_RECORD(RodTriggerType, MASTER_COLUMNS_RodTriggerType)
  MASTER_TABLE(RodTriggerType, MasterEnum::RodTriggerType, id)
};
MASTER_TABLE_ALIAS(RodTriggerType)

}  // namespace MasterData
