#pragma once
#include <vector>

#include "foundation/MasterEnum/RodEffect.h"
#include "foundation/MasterEnum/RodFeature.h"
#include "foundation/MasterEnum/RodTarget.h"
#include "foundation/MasterEnum/RodTriggerType.h"
#include "foundation/MasterEnum/Special.h"
#include "foundation/MasterEnum/StatusEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One rod effect. ratio and category drive the draw of an ultimate rod's effects (two drawn effects
// are of different categories); fPower is a probability or factor, per feature.
#define MASTER_COLUMNS_RodEffect(C)                      \
  C(MasterEnum::RodEffect, id)                           \
  C(int32_t, value)                                      \
  C(int32_t, ratio)                                      \
  C(int32_t, category)                                   \
  C(bool, canBeUltimate)                                 \
  C(MasterEnum::RodTriggerType, triggerType)             \
  C(int32_t, power)                                      \
  C(float, fPower)                                       \
  C(MasterEnum::RodTarget, target)                       \
  C(MasterEnum::RodFeature, rodFeature)                  \
  C(MasterEnum::Special, special)                        \
  C(std::vector<MasterEnum::StatusEffect>, statusEffect) \
  C(Lstring, text)

class RodEffect {
  MASTER_RECORD(RodEffect, MASTER_COLUMNS_RodEffect)
  MASTER_TABLE(RodEffect, MasterEnum::RodEffect, id)
};
MASTER_TABLE_ALIAS(RodEffect)

}  // namespace MasterData
