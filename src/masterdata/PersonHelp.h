#pragma once
#include <vector>

#include "foundation/MasterEnum/Person.h"
#include "foundation/MasterEnum/PersonHelp.h"
#include "foundation/MasterEnum/SystemFlag.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A character's album text, unlocked by sysFlag; a row of a later release counts as locked.
#define MASTER_COLUMNS_PersonHelp(C) \
  C(MasterEnum::PersonHelp, id)      \
  C(int32_t, value)                  \
  C(MasterEnum::Person, person)      \
  C(MasterEnum::SystemFlag, sysFlag) \
  C(int32_t, releaseVer)             \
  C(Lstring, text)

class PersonHelp {
  MASTER_RECORD(PersonHelp, MASTER_COLUMNS_PersonHelp)
  MASTER_TABLE(PersonHelp, MasterEnum::PersonHelp, id)

 public:
  // The character's help rows in table order; empty when there is none.
  static const std::vector<const PersonHelp*>& Select(MasterEnum::Person person);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(PersonHelp)

}  // namespace MasterData
