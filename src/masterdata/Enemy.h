#pragma once
#include <vector>

#include "masterdata/MasterEnum/Ability.h"
#include "masterdata/MasterEnum/DragonPersonality.h"
#include "masterdata/MasterEnum/DragonRace.h"
#include "masterdata/MasterEnum/Enemy.h"
#include "masterdata/MasterEnum/Special.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A preset enemy dragon of the match, cave and event-battle rounds; treasureNum is the number of the
// race's treasures it counts as holding (0 for none).
#define MASTER_COLUMNS_Enemy(C)                  \
  C(MasterEnum::Enemy, id)                       \
  C(int32_t, value)                              \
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

class Enemy {
  MASTER_RECORD(Enemy, MASTER_COLUMNS_Enemy)
  MASTER_TABLE(Enemy, MasterEnum::Enemy, id)
};
MASTER_TABLE_ALIAS(Enemy)

}  // namespace MasterData
