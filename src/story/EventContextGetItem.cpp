/*
 * Seeds the generator from the happening, draws from the event's reward group 0, and then marks
 * the happening as consumed.
 */
#include "story/EventContextGetItem.h"

#include "story/IEventStage.h"

eng::Routine EventContextGetItem::StoryCmd_EventCallback(const MasterData::Story& /*row*/,
                                                         StorySystem::EventCallbackContext& /*callback*/) {
  SetRandomSeed();
  if (_mstEvent) co_await IEventStage::slot().current()->CoGetEventRewardItem(*_mstEvent, 0);
  if (_happenEvent) _happenEvent->consume = true;
}
