#include "story/EventContextSubStory.h"

void EventContextSubStory::Terminate() {
  EventContext::Terminate();
  if (happenEvent) happenEvent->consume = true;
}
