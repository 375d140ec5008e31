/*
 * Declares a master table whose rows pair a system flag id with an integer, and adds no derived
 * data.
 */
#pragma once
#include "foundation/MasterEnum/SystemFlag.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_SystemFlag(C) \
  C(MasterEnum::SystemFlag, id)      \
  C(int32_t, value)

class SystemFlag {
  MASTER_RECORD(SystemFlag, MASTER_COLUMNS_SystemFlag)
  MASTER_TABLE(SystemFlag, MasterEnum::SystemFlag, id)
};
MASTER_TABLE_ALIAS(SystemFlag)

}  // namespace MasterData
