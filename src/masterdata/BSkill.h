#pragma once
#include <vector>

#include "foundation/MasterEnum/BSkill.h"
#include "foundation/MasterEnum/BSkillKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One level of a breeder skill kind: skillPoint to learn it (0: known from the start), effValue at it.
#define MASTER_COLUMNS_BSkill(C)  \
  C(MasterEnum::BSkill, id)       \
  C(int32_t, value)               \
  C(MasterEnum::BSkillKind, kind) \
  C(int32_t, level)               \
  C(int32_t, skillPoint)          \
  C(int32_t, effValue)            \
  C(Lstring, title)               \
  C(Lstring, text)                \
  C(int32_t, releaseVer)

class BSkill {
  MASTER_RECORD(BSkill, MASTER_COLUMNS_BSkill)
  MASTER_TABLE(BSkill, MasterEnum::BSkill, id)

 public:
  const BSkill* prevLvSkill() const { return prevLvSkill_; }
  const BSkill* nextLvSkill() const { return nextLvSkill_; }

  // The kind's rows in table order (empty when it has none).
  static const std::vector<const BSkill*>& Select(MasterEnum::BSkillKind kind);
  static const BSkill* Select(MasterEnum::BSkillKind kind, int32_t level);
  static void Preprocess();

 private:
  const BSkill* prevLvSkill_ = nullptr;
  const BSkill* nextLvSkill_ = nullptr;
};
MASTER_TABLE_ALIAS(BSkill)

}  // namespace MasterData
