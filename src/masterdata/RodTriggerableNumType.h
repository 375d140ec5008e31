/*
 * Declares the table behind the RodTriggerableNumType enumeration; its rows hold no more than an
 * id, which is the key, and a number.
 */
#pragma once
#include "foundation/MasterEnum/RodTriggerableNumType.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_RodTriggerableNumType(C) \
  C(MasterEnum::RodTriggerableNumType, id)      \
  C(int32_t, value)

class RodTriggerableNumType {
  MASTER_RECORD(RodTriggerableNumType, MASTER_COLUMNS_RodTriggerableNumType)
  MASTER_TABLE(RodTriggerableNumType, MasterEnum::RodTriggerableNumType, id)
};
MASTER_TABLE_ALIAS(RodTriggerableNumType)

}  // namespace MasterData
