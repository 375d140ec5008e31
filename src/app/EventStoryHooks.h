#pragma once
// What a scene's world taps need of the story player, which sits in a higher layer: it fills these
// in when it is created. Empty, no episode is playing and an event story cannot begin.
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

  static eng::ProcessStatic<EventStoryHooks>& current();
};

inline eng::ProcessStatic<EventStoryHooks>& EventStoryHooks::current() {
  static eng::ProcessStatic<EventStoryHooks> hooks;
  return hooks;
}
