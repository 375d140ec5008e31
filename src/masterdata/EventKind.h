/*
 * Declares the event kind table, one integer value per id, by handing its column list to the
 * shared table macros.
 */
#pragma once
#include "foundation/MasterEnum/EventKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_EventKind(C) \
  C(MasterEnum::EventKind, id)      \
  C(int32_t, value)

class EventKind {
  MASTER_RECORD(EventKind, MASTER_COLUMNS_EventKind)
  MASTER_TABLE(EventKind, MasterEnum::EventKind, id)
};
MASTER_TABLE_ALIAS(EventKind)

}  // namespace MasterData
