#include "masterdata/EventBattle.h"

#include "engine/core/ProcessStatic.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

namespace {
eng::ProcessStatic<std::vector<EventBattle::Group>>& Groups() {
  static eng::ProcessStatic<std::vector<EventBattle::Group>> groups;
  return groups;
}
}  // namespace

const std::vector<EventBattle::Group>& EventBattle::_groups() {
  return *Groups();
}

const EventBattle::Group* EventBattle::Select(MasterEnum::Event event, int32_t dailyRank) {
  for (const Group& group : *Groups()) {
    if (group.event == event && group.dailyRank == dailyRank) return &group;
  }
  return nullptr;
}

// Runs of consecutive rows with equal event and daily rank; rows without id or event are skipped
// without ending a run, and a run whose weights add up to 0 or less makes no group.
void EventBattle::Preprocess() {
  std::vector<Group> groups;
  Group run;
  run.rateArray.reserve(30);
  auto close = [&groups](Group& current) {
    if (current.totalRate > 0) groups.push_back(current);
  };
  const auto& rows = recoards();
  for (size_t i = 0; i < rows.size(); ++i) {
    const EventBattle& row = rows[i];
    if (row.id_ == MasterEnum::EventBattle::None || row.event_ == MasterEnum::Event::None) continue;
    if (row.event_ == run.event && row.dailyRank_ == run.dailyRank) {
      run.totalRate = AddRate(run.totalRate, row.ratio_, kTableName);
    } else {
      close(run);
      run.event = row.event_;
      run.dailyRank = row.dailyRank_;
      run.rateArray.clear();
      run.totalRate = row.ratio_;
      run.startIndex = static_cast<int32_t>(i);
    }
    run.rateArray.push_back(row.ratio_);
  }
  close(run);
  *Groups() = std::move(groups);
}

}  // namespace MasterData
