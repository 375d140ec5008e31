#pragma once
// The album's story tab: the story events opened so far, and of one event the episodes already seen.
#include <memory>
#include <vector>

#include "foundation/MasterEnum/Event.h"
#include "savedata/EventData.h"

namespace MasterData {
class Episode;
}

namespace MISC {

// The open main and sub stories, by event id.
std::vector<std::shared_ptr<EventData::OpenEvent>> AlbumStoryEvents(EventData& events);
// The event's episodes in table order up to (not including) its next episode to play; all once it is done.
std::vector<const MasterData::Episode*> AlbumStoryEpisodes(const EventData& events, MasterEnum::Event event);

}  // namespace MISC
