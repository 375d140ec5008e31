/*
 * Answers level questions about a breeder skill kind from the rows BSkill::Preprocess has grouped,
 * which must run first.
 */
#include "masterdata/BSkillKind.h"

#include "masterdata/BSkill.h"

namespace MasterData {

int32_t BSkillKind::MaxLevel(MasterEnum::BSkillKind kind) {
  const auto& rows = BSkill::Select(kind);
  return rows.empty() ? 0 : rows.back()->level();
}

bool BSkillKind::HasLevel(MasterEnum::BSkillKind kind) {
  return BSkill::Select(kind).size() > 1;
}

}  // namespace MasterData
