#pragma once
// The helpers of Utility that open the shared windows.
#include <cstdint>

#include "engine/core/Routine.h"

namespace MasterData {
class Event;
}

namespace Utility {
// The quit question: Yes quits the application, No only closes.
void ShowAppQuitDialog();
// Draws one reward of the event's reward group (counted from 0), shows it and pays it: an item after
// its dialog closed, gold before. Contract items and accessories the player owns leave the group
// until the master data is preprocessed again. Does not save.
eng::Routine CoGetEventRewardItem(const MasterData::Event* mstEvent, int32_t group);
}  // namespace Utility
