#pragma once
#include <string>

#include "foundation/MasterEnum/BGM.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A piece of music: the clip "Audio/BGM/{path}", its volume (also the fade-in target) and looping.
#define MASTER_COLUMNS_BGM(C) \
  C(MasterEnum::BGM, id)      \
  C(int32_t, value)           \
  C(std::string, path)        \
  C(float, volume)            \
  C(bool, loop)

class BGM {
  MASTER_RECORD(BGM, MASTER_COLUMNS_BGM)
  MASTER_TABLE(BGM, MasterEnum::BGM, id)
};
MASTER_TABLE_ALIAS(BGM)

}  // namespace MasterData
