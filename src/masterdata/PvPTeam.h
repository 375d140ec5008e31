/*
 * Declares the table of preset PvP teams through a single column list, which MASTER_RECORD takes
 * for the row's fields, while the table macro is given id as the key. The breeder and the rod are
 * single ids, whereas dragons and accessories are lists, so one team can hold several of each.
 */
#pragma once
#include <string>
#include <vector>

#include "foundation/MasterEnum/Accessory.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/PvPDragonData.h"
#include "foundation/MasterEnum/PvPTeam.h"
#include "foundation/MasterEnum/Rod.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A preset PvP team: its breeder, rod, dragons and accessories; uuid is its owner's player id.
#define MASTER_COLUMNS_PvPTeam(C)                    \
  C(MasterEnum::PvPTeam, id)                         \
  C(int32_t, value)                                  \
  C(int32_t, rank)                                   \
  C(MasterEnum::Person, chara)                       \
  C(MasterEnum::Rod, rod)                            \
  C(std::vector<MasterEnum::PvPDragonData>, dragons) \
  C(std::vector<MasterEnum::Accessory>, accessories) \
  C(std::string, uuid)

class PvPTeam {
  MASTER_RECORD(PvPTeam, MASTER_COLUMNS_PvPTeam)
  MASTER_TABLE(PvPTeam, MasterEnum::PvPTeam, id)
};
MASTER_TABLE_ALIAS(PvPTeam)

}  // namespace MasterData
