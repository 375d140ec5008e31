/*
 * Declares a master table whose rows pair a story command id with an integer, with no lookups of
 * its own.
 */
#pragma once
#include "foundation/MasterEnum/StoryCmd.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

#define MASTER_COLUMNS_StoryCmd(C) \
  C(MasterEnum::StoryCmd, id)      \
  C(int32_t, value)

class StoryCmd {
  MASTER_RECORD(StoryCmd, MASTER_COLUMNS_StoryCmd)
  MASTER_TABLE(StoryCmd, MasterEnum::StoryCmd, id)
};
MASTER_TABLE_ALIAS(StoryCmd)

}  // namespace MasterData
