/*
 * Groups the status effects by kind and finds one by kind and level. Preprocess fills one shared
 * list per kind in table order, which the lookups then read.
 */
#include "masterdata/StatusEffect.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
using Slots = std::array<std::vector<const StatusEffect*>, StatusEffect::kKindSlots>;
eng::ProcessStatic<Slots>& EachKind() {
  static eng::ProcessStatic<Slots> slots;
  return slots;
}
}  // namespace

const Slots& StatusEffect::recordsEachKind() {
  return *EachKind();
}

const StatusEffect* StatusEffect::Select(MasterEnum::StatusEffectKind kind, int32_t level) {
  auto k = static_cast<size_t>(kind);
  // A negative kind turns into a huge unsigned value, so this one test rejects it too.
  if (k >= kKindSlots) return nullptr;
  const auto& rows = (*EachKind())[k];
  if (level < 1 || static_cast<size_t>(level) > rows.size()) return nullptr;
  // Level is a position, not a column: with three rows, level 3 is the last and 4 gives null.
  // Reordering a kind's rows changes their levels.
  return rows[static_cast<size_t>(level - 1)];
}

void StatusEffect::Preprocess() {
  Slots slots;
  for (const StatusEffect& row : recoards()) {
    auto k = static_cast<size_t>(row.kind_);
    // A kind outside the enumeration is a data fault; such a row is in no kind list.
    if (row.id_ == MasterEnum::StatusEffect::None || row.kind_ == MasterEnum::StatusEffectKind::None ||
        k >= kKindSlots) {
      continue;
    }
    slots[k].push_back(&row);
  }
  *EachKind() = std::move(slots);
}

}  // namespace MasterData
