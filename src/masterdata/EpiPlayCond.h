/*
 * Declares id-and-number rows for the enum that an episode's cond column holds, with nothing
 * derived from them.
 */
#pragma once
#include "foundation/MasterEnum/EpiPlayCond.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_EpiPlayCond(C) \
  C(MasterEnum::EpiPlayCond, id)      \
  C(int32_t, value)

class EpiPlayCond {
  MASTER_RECORD(EpiPlayCond, MASTER_COLUMNS_EpiPlayCond)
  MASTER_TABLE(EpiPlayCond, MasterEnum::EpiPlayCond, id)
};
MASTER_TABLE_ALIAS(EpiPlayCond)

}  // namespace MasterData
