#pragma once
#include "foundation/MasterEnum/AICondKey.h"
#include "foundation/MasterEnum/AICondOp.h"
#include "foundation/MasterEnum/AICondSubject.h"
#include "foundation/MasterEnum/AILogicalOp.h"
#include "foundation/MasterEnum/StatusEffect.h"
#include "foundation/MasterEnum/StatusEffectKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// One condition of an AI plan's chain (stored inline in each plan row). The subject's value (left) is
// compared with intParam (right) by condOp; SEParam and SEKParam are tested by the keys SE and SEK;
// nextOp tells how the chain continues.
#define MASTER_COLUMNS_AICond(C)            \
  C(bool, reverse)                          \
  C(MasterEnum::AICondSubject, subject)     \
  C(MasterEnum::AICondKey, key)             \
  C(int32_t, intParam)                      \
  C(MasterEnum::StatusEffect, SEParam)      \
  C(MasterEnum::StatusEffectKind, SEKParam) \
  C(MasterEnum::AICondOp, condOp)           \
  C(MasterEnum::AILogicalOp, nextOp)

class AICond {
  MASTER_RECORD(AICond, MASTER_COLUMNS_AICond)
  MASTER_PLAIN_TABLE(AICond)
};
MASTER_TABLE_ALIAS(AICond)

}  // namespace MasterData
