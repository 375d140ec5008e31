#pragma once
#include <vector>

#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/EventReward.h"
#include "foundation/MasterEnum/Item.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

class Item;

// A prize of an event, drawn by rate within its group: the consecutive rows of one event and group
// number. itemNum of item, or gold when item is None.
#define MASTER_COLUMNS_EventReward(C) \
  C(MasterEnum::EventReward, id)      \
  C(int32_t, value)                   \
  C(MasterEnum::Event, event)         \
  C(int32_t, group)                   \
  C(int32_t, rate)                    \
  C(MasterEnum::Item, item)           \
  C(int32_t, itemNum)                 \
  C(int32_t, gold)                    \
  C(int32_t, releaseVer)

class EventReward {
  MASTER_RECORD(EventReward, MASTER_COLUMNS_EventReward)
  MASTER_TABLE(EventReward, MasterEnum::EventReward, id)

 public:
  // The event reward draw removes owned prizes from the stored group until the next preprocessing.
  class Group {
   public:
    MasterEnum::Event event = MasterEnum::Event::None;
    int32_t totalRate = 0;
    std::vector<int32_t> rateList;
    int32_t startIndex = 0;
    std::vector<const EventReward*> recordList;  // aligned with rateList
    std::vector<const Item*> mstItemsCache;      // aligned with recordList, filled by the user

    // Drops entry i and its weight; an index out of range does nothing.
    void RemoveAt(int32_t i);
  };

  // The event's n-th group (from 0) in the order built; none when there is no such group.
  static Group* Select(MasterEnum::Event event, int32_t group);
  static void Preprocess();
};
MASTER_TABLE_ALIAS(EventReward)

}  // namespace MasterData
