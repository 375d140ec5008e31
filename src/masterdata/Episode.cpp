/*
 * Groups episodes by event and links each one to its neighbours within that event. A single pass
 * in table order does both, so reordering rows changes the links as well as the lists.
 */
#include "masterdata/Episode.h"

#include <map>

#include "engine/core/ProcessStatic.h"
#include "masterdata/RowGroups.h"

namespace MasterData {

namespace {
eng::ProcessStatic<RowGroups<Episode>>& RecordByEvent() {
  static eng::ProcessStatic<RowGroups<Episode>> groups;
  return groups;
}
}  // namespace

const std::vector<const Episode*>& Episode::Select(MasterEnum::Event event) {
  return RecordByEvent()->Of(static_cast<int32_t>(event));
}

void Episode::Preprocess() {
  RowGroups<Episode> byEvent;
  std::map<int32_t, Episode*> lastOfEvent;
  for (Episode& row : mutableRows()) {
    if (row.id_ == MasterEnum::Episode::None) continue;
    // Cleared first because an event's first and last episodes get no link on that side below.
    row.prevEpisode_ = MasterEnum::Episode::None;
    row.nextEpisode_ = MasterEnum::Episode::None;
    int32_t event = static_cast<int32_t>(row.event_);
    byEvent.Add(event, &row);
    // Rows of other events may lie between: for A1, B1, A2, A1 and A2 are still linked.
    Episode*& last = lastOfEvent[event];
    if (last) {
      last->nextEpisode_ = row.id_;
      row.prevEpisode_ = last->id_;
    }
    last = &row;
  }
  *RecordByEvent() = std::move(byEvent);
}

}  // namespace MasterData
