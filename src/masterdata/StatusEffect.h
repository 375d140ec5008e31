#pragma once
#include <array>
#include <vector>

#include "foundation/MasterEnum/StatusEffect.h"
#include "foundation/MasterEnum/StatusEffectKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One level of a status-effect kind; the rows of a kind stand in level order.
#define MASTER_COLUMNS_StatusEffect(C)  \
  C(MasterEnum::StatusEffect, id)       \
  C(int32_t, value)                     \
  C(MasterEnum::StatusEffectKind, kind) \
  C(int32_t, level)                     \
  C(float, duration)                    \
  C(int32_t, power)                     \
  C(float, fPower)

class StatusEffect {
  MASTER_RECORD(StatusEffect, MASTER_COLUMNS_StatusEffect)
  MASTER_TABLE(StatusEffect, MasterEnum::StatusEffect, id)

 public:
  static constexpr size_t kKindSlots = static_cast<size_t>(MasterEnum::StatusEffectKind::MaxNum);
  // Slot k holds the rows of kind k in table order.
  static const std::array<std::vector<const StatusEffect*>, kKindSlots>& recordsEachKind();
  // Element level - 1 of the kind's rows, or none.
  static const StatusEffect* Select(MasterEnum::StatusEffectKind kind, int32_t level);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(StatusEffect)

}  // namespace MasterData
