#include "story/EventContextGetItem.h"

#include "story/IEventStage.h"

eng::Routine EventContextGetItem::StoryCmd_EventCallback(const MasterData::Story& /*row*/,
                                                         StorySystem::EventCallbackContext& /*callback*/) {
  SetRandomSeed();
  if (mstEvent) co_await IEventStage::current().CoGetEventRewardItem(*mstEvent, 0);
  if (happenEvent) happenEvent->consume = true;
}
