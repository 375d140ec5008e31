#pragma once
#include <string>
#include <vector>

#include "masterdata/MasterEnum/Ability.h"
#include "masterdata/MasterEnum/DragonPersonality.h"
#include "masterdata/MasterEnum/DragonRace.h"
#include "masterdata/MasterEnum/PvPDragonData.h"
#include "masterdata/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A preset PvP dragon; name is a plain one-language name, contractDate its contract date as text.
#define MASTER_COLUMNS_PvPDragonData(C)          \
  C(MasterEnum::PvPDragonData, id)               \
  C(int32_t, value)                              \
  C(std::string, name)                           \
  C(int32_t, rank)                               \
  C(MasterEnum::DragonRace, race)                \
  C(MasterEnum::DragonPersonality, personality)  \
  C(int32_t, HP)                                 \
  C(int32_t, POW)                                \
  C(int32_t, HIT)                                \
  C(int32_t, DEF)                                \
  C(int32_t, AVO)                                \
  C(int32_t, SPD)                                \
  C(std::vector<MasterEnum::Ability>, abilities) \
  C(std::vector<MasterEnum::Special>, specials)  \
  C(int32_t, aiSetID)                            \
  C(int32_t, treasureNum)                        \
  C(std::string, contractDate)

class PvPDragonData {
  MASTER_RECORD(PvPDragonData, MASTER_COLUMNS_PvPDragonData)
  MASTER_TABLE(PvPDragonData, MasterEnum::PvPDragonData, id)
};
MASTER_TABLE_ALIAS(PvPDragonData)

}  // namespace MasterData
