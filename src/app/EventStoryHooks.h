#pragma once
// What the shell needs of the story player and its presentation, which sit in a higher layer: the
// story presentation fills these in when it is created. Empty, no episode is playing, an event story
// cannot begin and there is no tutorial window to close.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ProcessStatic.h"
#include "savedata/EventData.h"

struct EventStoryHooks {
  std::function<bool()> isPlayingEpisode;
  std::function<void(int32_t position, MasterEnum::Event id, MasterEnum::Episode episode,
                     std::shared_ptr<EventData::HappenEvent> happen)>
      beginEventStory;
  std::function<void()> closeTutorial;
  // The story player fast-forwards: typing completes at once.
  std::function<bool()> fastForwarding;

  static eng::ProcessStatic<EventStoryHooks>& current();
};

inline eng::ProcessStatic<EventStoryHooks>& EventStoryHooks::current() {
  static eng::ProcessStatic<EventStoryHooks> hooks;
  return hooks;
}
