#pragma once
#include <string>

#include "foundation/MasterEnum/BSkillKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_BSkillKind(C) \
  C(MasterEnum::BSkillKind, id)      \
  C(int32_t, value)                  \
  C(Lstring, name)                   \
  C(std::string, icon)

class BSkillKind {
  MASTER_RECORD(BSkillKind, MASTER_COLUMNS_BSkillKind)
  MASTER_TABLE(BSkillKind, MasterEnum::BSkillKind, id)

 public:
  int32_t maxLevel() const { return MaxLevel(id_); }
  // The level of the kind's last breeder-skill row; 0 without rows.
  static int32_t MaxLevel(MasterEnum::BSkillKind kind);
  // The kind has more than one level.
  static bool HasLevel(MasterEnum::BSkillKind kind);
};
MASTER_TABLE_ALIAS(BSkillKind)

}  // namespace MasterData
