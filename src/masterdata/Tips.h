#pragma once
#include "foundation/MasterEnum/Tips.h"
#include "foundation/MasterEnum/TipsKind.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A tip of the menu's tips screen; kind is its tab.
#define MASTER_COLUMNS_Tips(C)  \
  C(MasterEnum::Tips, id)       \
  C(int32_t, value)             \
  C(MasterEnum::TipsKind, kind) \
  C(Lstring, title)             \
  C(Lstring, text)              \
  C(int32_t, releaseVer)

class Tips {
  MASTER_RECORD(Tips, MASTER_COLUMNS_Tips)
  MASTER_TABLE(Tips, MasterEnum::Tips, id)
};
MASTER_TABLE_ALIAS(Tips)

}  // namespace MasterData
