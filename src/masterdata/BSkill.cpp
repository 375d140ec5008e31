/*
 * Groups the breeder skills by kind and links neighbouring rows of a kind, both in table order.
 * Lists and links point into the table, so its rows must stay in place afterwards.
 */
#include "masterdata/BSkill.h"

#include <map>

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
using ByKind = std::map<int32_t, std::vector<const BSkill*>>;
eng::ProcessStatic<ByKind>& RecordsByKind() {
  static eng::ProcessStatic<ByKind> map;
  return map;
}
}  // namespace

const std::vector<const BSkill*>& BSkill::Select(MasterEnum::BSkillKind kind) {
  static const std::vector<const BSkill*> kNone;
  const auto& map = *RecordsByKind();
  auto it = map.find(static_cast<int32_t>(kind));
  return it == map.end() ? kNone : it->second;
}

const BSkill* BSkill::Select(MasterEnum::BSkillKind kind, int32_t level) {
  for (const BSkill* row : Select(kind)) {
    if (row->level_ == level) return row;
  }
  return nullptr;
}

void BSkill::Preprocess() {
  ByKind map;
  std::map<int32_t, BSkill*> lastOfKind;
  for (BSkill& row : mutableRows()) {
    if (row.id_ == MasterEnum::BSkill::None) continue;
    auto kind = static_cast<int32_t>(row.kind_);
    // A reference into the map, so assigning last moves the kind's chain on; for a new kind it is
    // null, which leaves the first row without a predecessor.
    BSkill*& last = lastOfKind[kind];
    row.prevLvSkill_ = last;
    row.nextLvSkill_ = nullptr;
    if (last) last->nextLvSkill_ = &row;
    last = &row;
    map[kind].push_back(&row);
  }
  *RecordsByKind() = std::move(map);
}

}  // namespace MasterData
