#pragma once
// The event reward routine of Utility: it shows the reward with the shell's item-got dialog.
#include <cstdint>

#include "engine/core/Routine.h"

namespace MasterData {
class Event;
}

namespace Utility {
// Draws one reward of the event's reward group (counted from 0), shows it and pays it: an item after
// its dialog closed, gold before. Contract items and accessories the player owns leave the group
// until the master data is preprocessed again. Does not save.
eng::Routine CoGetEventRewardItem(const MasterData::Event* mstEvent, int32_t group);
}  // namespace Utility
