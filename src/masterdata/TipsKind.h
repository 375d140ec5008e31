/*
 * Declares a master table whose rows pair a tips kind id with an integer, without any derived
 * fields.
 */
#pragma once
#include "foundation/MasterEnum/TipsKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_TipsKind(C) \
  C(MasterEnum::TipsKind, id)      \
  C(int32_t, value)

class TipsKind {
  MASTER_RECORD(TipsKind, MASTER_COLUMNS_TipsKind)
  MASTER_TABLE(TipsKind, MasterEnum::TipsKind, id)
};
MASTER_TABLE_ALIAS(TipsKind)

}  // namespace MasterData
