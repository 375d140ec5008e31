#pragma once
#include <vector>

#include "foundation/MasterEnum/Ability.h"
#include "foundation/MasterEnum/DragonPersonality.h"
#include "foundation/MasterEnum/DragonRace.h"
#include "foundation/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

// What a dragon built from a preset row (enemy, PvP or test dragon) takes from it: race, personality,
// the six base statuses, abilities, specials, its AI set and the treasures it counts as holding.
#define MASTER_COLUMNS_DragonPreset(C)           \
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
  C(int32_t, treasureNum)
