#pragma once
// A sub story: its episodes are all it does; its end uses up the happening.
#include "story/EventContext.h"

class EventContextSubStory : public EventContext {
 public:
  void Terminate() override;
  const char* TypeName() const override { return "EventContextSubStory"; }
};
