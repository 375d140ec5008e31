#pragma once
// What the shell needs of the story player and its presentation, which sit in a higher layer: the
// story presentation installs itself while it exists. Without it no episode is playing, an event story
// cannot begin and there is no tutorial window to close.
#include <cstdint>
#include <memory>

#include "engine/core/Slot.h"
#include "savedata/EventData.h"

class IEventStory {
 public:
  virtual bool isPlayingEpisode() const = 0;
  virtual void BeginEventStory(int32_t position, MasterEnum::Event id, MasterEnum::Episode episode,
                               std::shared_ptr<EventData::HappenEvent> happen) = 0;
  virtual void CloseTutorial() = 0;
  // The story player fast-forwards: typing completes at once.
  virtual bool fastForwarding() const = 0;

  static eng::Slot<IEventStory>& slot() {
    static eng::Slot<IEventStory> slot;
    return slot;
  }

 protected:
  ~IEventStory() = default;
};
