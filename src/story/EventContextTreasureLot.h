#pragma once
// The treasure lottery's visitor: the first lottery is free, later ones ask for the fee of ten boxes;
// a yes sends the player to the lottery scene, which draws, charges and saves.
#include <cstdint>

#include "story/EventContext.h"

class EventContextTreasureLot : public EventContext {
 public:
  enum class Sequence : int32_t { Initial = 0, Main = 1, End = 2 };

  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  const char* TypeName() const override { return "EventContextTreasureLot"; }

  Sequence sequence() const { return _sequence; }

 private:
  Sequence _sequence = Sequence::Initial;
};
