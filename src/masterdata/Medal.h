#pragma once
#include <string>

#include "foundation/MasterEnum/Medal.h"
#include "foundation/MasterEnum/Person.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A medal. numParam is the threshold: for a memory-battle medal the number of wins against its
// character that earns it.
#define MASTER_COLUMNS_Medal(C) \
  C(MasterEnum::Medal, id)      \
  C(int32_t, value)             \
  C(Lstring, name)              \
  C(Lstring, text)              \
  C(std::string, iconName)      \
  C(int32_t, numParam)          \
  C(int32_t, releaseVer)

class Medal {
  MASTER_RECORD(Medal, MASTER_COLUMNS_Medal)
  MASTER_TABLE(Medal, MasterEnum::Medal, id)

 public:
  // Medals 200..299 are memory-battle medals: 200 + the character beaten in its memory battle.
  static constexpr int32_t MemoryBattleIDStart = 200;

  static bool IsMemoryBattleID(MasterEnum::Medal id) {
    int32_t v = static_cast<int32_t>(id);
    return v >= MemoryBattleIDStart && v < MemoryBattleIDStart + 100;
  }
  static MasterEnum::Person MemoryBattleMedalToPerson(MasterEnum::Medal id) {
    return IsMemoryBattleID(id) ? static_cast<MasterEnum::Person>(static_cast<int32_t>(id) - MemoryBattleIDStart)
                                : MasterEnum::Person::None;
  }
  static MasterEnum::Medal PersonToMemoryBattleMedal(MasterEnum::Person person) {
    return static_cast<MasterEnum::Medal>(static_cast<int32_t>(person) + MemoryBattleIDStart);
  }
};
MASTER_TABLE_ALIAS(Medal)

}  // namespace MasterData
