#pragma once
#include <string>
#include <vector>

#include "masterdata/MasterEnum/Ability.h"
#include "masterdata/MasterEnum/DragonPersonality.h"
#include "masterdata/MasterEnum/DragonRace.h"
#include "masterdata/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// Test-dragon presets keyed by a text id.
#define MASTER_COLUMNS_DebugDragonData(C)     \
  C(std::string, id)                          \
  C(std::string, name)                        \
  C(int32_t, rank)                            \
  C(MasterEnum::DragonRace, race)             \
  C(MasterEnum::DragonPersonality, personality) \
  C(int32_t, HP)                              \
  C(int32_t, POW)                             \
  C(int32_t, HIT)                             \
  C(int32_t, DEF)                             \
  C(int32_t, AVO)                             \
  C(int32_t, SPD)                             \
  C(std::vector<MasterEnum::Ability>, abilities) \
  C(std::vector<MasterEnum::Special>, specials) \
  C(int32_t, aiSetID)                         \
  C(int32_t, treasureNum)

class DebugDragonData {
  MASTER_RECORD(DebugDragonData, MASTER_COLUMNS_DebugDragonData)
  MASTER_TABLE(DebugDragonData, std::string, id)
};
MASTER_TABLE_ALIAS(DebugDragonData)

}  // namespace MasterData
