#pragma once
#include <string>

#include "foundation/MasterEnum/SoundEffect.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// A sound effect: the clip "Audio/SE/" + path; concurrent above 0 is the most channels playing it at
// once, the new play included (0 or less: no limit).
#define MASTER_COLUMNS_SoundEffect(C) \
  C(MasterEnum::SoundEffect, id)      \
  C(int32_t, value)                   \
  C(std::string, path)                \
  C(float, volume)                    \
  C(int32_t, concurrent)              \
  C(bool, loop)                       \
  C(float, pitch)

class SoundEffect {
  MASTER_RECORD(SoundEffect, MASTER_COLUMNS_SoundEffect)
  MASTER_TABLE(SoundEffect, MasterEnum::SoundEffect, id)
};
MASTER_TABLE_ALIAS(SoundEffect)

}  // namespace MasterData
