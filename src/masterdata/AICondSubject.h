/*
 * Declares the AICondSubject table, found by its enum id, with one integer beside the id and no
 * preprocessing step here.
 */
#pragma once
#include "foundation/MasterEnum/AICondSubject.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_AICondSubject(C) \
  C(MasterEnum::AICondSubject, id)      \
  C(int32_t, value)

class AICondSubject {
  MASTER_RECORD(AICondSubject, MASTER_COLUMNS_AICondSubject)
  MASTER_TABLE(AICondSubject, MasterEnum::AICondSubject, id)
};
MASTER_TABLE_ALIAS(AICondSubject)

}  // namespace MasterData
