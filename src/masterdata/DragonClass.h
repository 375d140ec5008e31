/*
 * Declares plain id-and-number rows looked up by the DragonClass enum, with no derived fields and
 * no Preprocess step.
 */
#pragma once
#include "foundation/MasterEnum/DragonClass.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_DragonClass(C) \
  C(MasterEnum::DragonClass, id)      \
  C(int32_t, value)

class DragonClass {
  MASTER_RECORD(DragonClass, MASTER_COLUMNS_DragonClass)
  MASTER_TABLE(DragonClass, MasterEnum::DragonClass, id)
};
MASTER_TABLE_ALIAS(DragonClass)

}  // namespace MasterData
