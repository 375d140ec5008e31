#pragma once
// A memory battle against the event's character: the question, the dragon, the battle, then (in the
// episode after it) the reward and the next events for a win; a loss leaves the happening for
// another try this turn.
#include <cstdint>

#include "story/EventContext.h"

class EventContextBattle : public EventContext {
 public:
  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  eng::Routine CoOnStoryCmdAllFinished() override;
  const char* TypeName() const override { return "EventContextBattle"; }

  int32_t sequence() const { return _sequence; }

 private:
  int32_t _sequence = 0;
  bool _wonBattle = false;
};
