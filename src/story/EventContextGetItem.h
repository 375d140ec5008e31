#pragma once
// A visitor's gift: one seeded draw of the event's first reward group, which uses up the happening.
#include "story/EventContext.h"

class EventContextGetItem : public EventContext {
 public:
  eng::Routine StoryCmd_EventCallback(const MasterData::Story& row,
                                      StorySystem::EventCallbackContext& callback) override;
  const char* TypeName() const override { return "EventContextGetItem"; }
};
