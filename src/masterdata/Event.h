#pragma once
#include <vector>

#include "foundation/FooterMenu.h"
#include "foundation/MasterEnum/Episode.h"
#include "foundation/MasterEnum/Event.h"
#include "foundation/MasterEnum/EventKind.h"
#include "foundation/MasterEnum/Person.h"
#include "foundation/SceneName.h"
#include "masterdata/MasterTable.h"

namespace MasterData {

// An event: its character stands at `position` (from 1) of `scene` (1 garden, 2 world map, 3 arena);
// rate is its percent chance at a turn's event lottery; the depend columns are its open conditions
// (None or 0: no condition).
#define MASTER_COLUMNS_Event(C)            \
  C(MasterEnum::Event, id)                 \
  C(int32_t, value)                        \
  C(Lstring, name)                         \
  C(MasterEnum::EventKind, kind)           \
  C(MasterEnum::Person, person)            \
  C(int32_t, rate)                         \
  C(int32_t, scene)                        \
  C(int32_t, position)                     \
  C(bool, canOpen)                         \
  C(MasterEnum::Episode, dependEpisode)    \
  C(MasterEnum::Event, dependEvent)        \
  C(int32_t, dependMedal)                  \
  C(MasterEnum::Event, dependMemoryBattle) \
  C(int32_t, releaseVer)

class Event {
  MASTER_RECORD(Event, MASTER_COLUMNS_Event)
  MASTER_TABLE(Event, MasterEnum::Event, id)

 public:
  // The scene of the event's character and the footer button that marks it while it happens.
  SceneName sceneName() const { return sceneName_; }
  FooterMenu footerMenu() const { return footerMenu_; }

  // The events that can open, one list per open timing, in table order.
  static const std::vector<const Event*>& dependEpisodeRecords();
  static const std::vector<const Event*>& dependEventRecords();
  static const std::vector<const Event*>& dependMedalRecords();
  static const std::vector<const Event*>& dependMemoryRecords();
  static void Preprocess();

 private:
  SceneName sceneName_ = SceneName::None;
  FooterMenu footerMenu_ = FooterMenu::_None;
};
MASTER_TABLE_ALIAS(Event)

}  // namespace MasterData
