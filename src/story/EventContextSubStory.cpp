/*
 * Ends the context as its base does, then marks the happening, if there is one, as consumed.
 */
#include "story/EventContextSubStory.h"

void EventContextSubStory::Terminate() {
  EventContext::Terminate();
  if (_happenEvent) _happenEvent->consume = true;
}
