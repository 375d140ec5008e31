/*
 * Picks the stories the album may list and, for one event, the episodes it may replay. Both
 * functions build a new vector and leave the save data and the table rows unchanged.
 */
#include "menu/AlbumStoryList.h"

#include <algorithm>

#include "masterdata/Episode.h"
#include "masterdata/Event.h"

namespace MISC {

std::vector<std::shared_ptr<EventData::OpenEvent>> AlbumStoryEvents(EventData& events) {
  std::vector<std::shared_ptr<EventData::OpenEvent>> shown;
  for (const auto& open : events.openEventList) {
    const MasterData::Event* row = open ? open->mstEvent() : nullptr;
    if (row == nullptr) continue;
    if (row->kind() == MasterEnum::EventKind::EventKind_MainStory ||
        row->kind() == MasterEnum::EventKind::EventKind_SubStory)
      shown.push_back(open);
  }
  // Null entries were dropped above, so the comparison can read the id of both sides.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  return shown;
}

std::vector<const MasterData::Episode*> AlbumStoryEpisodes(const EventData& events, MasterEnum::Event event) {
  const auto open = events.GetOpenData(event);
  const MasterEnum::Episode next = open ? open->nextEpisode : MasterEnum::Episode::None;
  std::vector<const MasterData::Episode*> seen;
  for (const MasterData::Episode* episode : MasterData::Episode::Select(event)) {
    // The cut excludes the next episode: rows 1, 2, 3 with next 3 give 1 and 2. With None there is
    // no cut.
    if (next != MasterEnum::Episode::None && episode->id() == next) break;
    seen.push_back(episode);
  }
  return seen;
}

}  // namespace MISC
