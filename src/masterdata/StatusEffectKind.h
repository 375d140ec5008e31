#pragma once
#include <string>

#include "foundation/MasterEnum/BuffST.h"
#include "foundation/MasterEnum/StatusEffectKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// buffST: the status a stacking buff or debuff acts on; goodSE/badSE: counted as good or bad effects;
// antiClearBuff: a good effect a clear-buff does not remove.
#define MASTER_COLUMNS_StatusEffectKind(C) \
  C(MasterEnum::StatusEffectKind, id)      \
  C(int32_t, value)                        \
  C(MasterEnum::BuffST, buffST)            \
  C(bool, isBuff)                          \
  C(bool, isDebuff)                        \
  C(bool, goodSE)                          \
  C(bool, badSE)                           \
  C(bool, antiClearBuff)                   \
  C(std::string, iconName)                 \
  C(bool, existsIconPerLv)                 \
  C(std::string, displayText)

class StatusEffectKind {
  MASTER_RECORD(StatusEffectKind, MASTER_COLUMNS_StatusEffectKind)
  MASTER_TABLE(StatusEffectKind, MasterEnum::StatusEffectKind, id)
};
MASTER_TABLE_ALIAS(StatusEffectKind)

}  // namespace MasterData
