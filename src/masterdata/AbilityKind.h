/*
 * Declares the AbilityKind table, keyed by the enum id, which adds an icon name as a string to the
 * id and integer value.
 */
#pragma once
#include <string>

#include "foundation/MasterEnum/AbilityKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AbilityKind(C) \
  C(MasterEnum::AbilityKind, id)      \
  C(int32_t, value)                   \
  C(std::string, iconName)

class AbilityKind {
  MASTER_RECORD(AbilityKind, MASTER_COLUMNS_AbilityKind)
  MASTER_TABLE(AbilityKind, MasterEnum::AbilityKind, id)
};
MASTER_TABLE_ALIAS(AbilityKind)

}  // namespace MasterData
