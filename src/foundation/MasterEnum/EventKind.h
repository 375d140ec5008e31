/*
 * Ids for kinds of event; the one-shot kinds sit together at 3 to 7, between the stories and the
 * daily battle.
 */
#pragma once
#include <cstdint>

namespace MasterEnum {

enum class EventKind : int32_t {
  None = 0,
  EventKind_MainStory = 1,
  EventKind_SubStory = 2,
  EventKind_OneShot_Special = 3,
  EventKind_OneShot_GetItem = 4,
  EventKind_OneShot_GrowDragon = 5,
  EventKind_OneShot_RodSmith = 6,
  EventKind_OneShot_Battle = 7,
  EventKind_Daily_Battle = 8,
  EventKind_TreasureLot = 9,
  MaxNum = 10,
};

}  // namespace MasterEnum
