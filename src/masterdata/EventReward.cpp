/*
 * Turns the loaded reward rows into weighted prize groups and hands them out by event and
 * position. Preprocess walks the table once, closes a group whenever the event or group number
 * changes, and replaces the process-wide map at the end. Select returns a mutable pointer into
 * that map, so RemoveAt on it changes the group for later callers too, and the pointer must not be
 * kept across another Preprocess.
 */
#include "masterdata/EventReward.h"

#include <map>

#include "engine/core/ProcessStatic.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

namespace {
using GroupsByEvent = std::map<int32_t, std::vector<EventReward::Group>>;
eng::ProcessStatic<GroupsByEvent>& Groups() {
  static eng::ProcessStatic<GroupsByEvent> groups;
  return groups;
}
}  // namespace

void EventReward::Group::RemoveAt(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= rateList.size()) return;
  totalRate = AddRate(totalRate, -static_cast<int64_t>(rateList[i]), kTableName);
  rateList.erase(rateList.begin() + i);
  recordList.erase(recordList.begin() + i);
  mstItemsCache.erase(mstItemsCache.begin() + i);
}

EventReward::Group* EventReward::Select(MasterEnum::Event event, int32_t group) {
  auto it = Groups()->find(static_cast<int32_t>(event));
  if (it == Groups()->end() || group < 0 || static_cast<size_t>(group) >= it->second.size()) return nullptr;
  return &it->second[static_cast<size_t>(group)];
}

// Runs of consecutive rows with equal event and group number, as the event battles are grouped.
void EventReward::Preprocess() {
  GroupsByEvent byEvent;
  Group run;
  int32_t runGroup = 0;
  auto close = [&byEvent](Group& current) {
    // Also drops the empty run that the first row closes. A dropped run takes no position, so the
    // event's later groups move down by one.
    if (current.totalRate <= 0) return;
    current.mstItemsCache.assign(current.recordList.size(), nullptr);
    byEvent[static_cast<int32_t>(current.event)].push_back(current);
  };
  const auto& rows = recoards();
  for (size_t i = 0; i < rows.size(); ++i) {
    const EventReward& row = rows[i];
    // Skipping does not close the run: rows before and after a skipped one still join when event
    // and group match.
    if (row.id_ == MasterEnum::EventReward::None || row.event_ == MasterEnum::Event::None) continue;
    if (row.event_ == run.event && row.group_ == runGroup) {
      run.totalRate = AddRate(run.totalRate, row.rate_, kTableName);
    } else {
      close(run);
      run.event = row.event_;
      runGroup = row.group_;
      run.rateList.clear();
      run.recordList.clear();
      run.totalRate = row.rate_;
      run.startIndex = static_cast<int32_t>(i);
    }
    run.rateList.push_back(row.rate_);
    run.recordList.push_back(&row);
  }
  close(run);
  *Groups() = std::move(byEvent);
}

}  // namespace MasterData
