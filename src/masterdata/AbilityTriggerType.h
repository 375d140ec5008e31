/*
 * Declares the AbilityTriggerType table, whose rows pair the enum id used as key with an integer
 * and carry no other data.
 */
#pragma once
#include "foundation/MasterEnum/AbilityTriggerType.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AbilityTriggerType(C) \
  C(MasterEnum::AbilityTriggerType, id)      \
  C(int32_t, value)

class AbilityTriggerType {
  MASTER_RECORD(AbilityTriggerType, MASTER_COLUMNS_AbilityTriggerType)
  MASTER_TABLE(AbilityTriggerType, MasterEnum::AbilityTriggerType, id)
};
MASTER_TABLE_ALIAS(AbilityTriggerType)

}  // namespace MasterData
