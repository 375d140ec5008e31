#pragma once
#include "foundation/MasterEnum/DragonPersonality.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// The *Rate factors multiply the race's growth rate of that status; highRate is the base chance of a
// strong beat; aiSetID the AI set of dragons of this personality.
#define MASTER_COLUMNS_DragonPersonality(C) \
  C(MasterEnum::DragonPersonality, id)      \
  C(int32_t, value)                         \
  C(Lstring, name)                          \
  C(float, hpRate)                          \
  C(float, powRate)                         \
  C(float, hitRate)                         \
  C(float, defRate)                         \
  C(float, avoRate)                         \
  C(float, spdRate)                         \
  C(float, lowRate)                         \
  C(float, highRate)                        \
  C(int32_t, aiSetID)

class DragonPersonality {
  MASTER_RECORD(DragonPersonality, MASTER_COLUMNS_DragonPersonality)
  MASTER_TABLE(DragonPersonality, MasterEnum::DragonPersonality, id)
};
MASTER_TABLE_ALIAS(DragonPersonality)

}  // namespace MasterData
