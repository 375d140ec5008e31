#pragma once
#include "foundation/MasterEnum/SoundEffect.h"

namespace MasterEnum {

// The member's name, as the sound log lines show it; empty for a value without a member.
const char* SoundEffectName(SoundEffect id);

}  // namespace MasterEnum
