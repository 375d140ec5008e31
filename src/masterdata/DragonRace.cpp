/*
 * Derives each race's growth rates and favored levels by status, and indexes the races by sequence
 * number. Preprocess writes the per-race values into the rows and the table-wide ones into a
 * shared index, which the static getters read.
 */
#include "masterdata/DragonRace.h"

#include <algorithm>

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
struct RaceIndex {
  std::vector<const DragonRace*> bySeqNumber;
  int32_t num = 0;
  int32_t maxSeqNum = 0;
};
eng::ProcessStatic<RaceIndex>& Index() {
  static eng::ProcessStatic<RaceIndex> index;
  return index;
}
}  // namespace

// A status outside the array counts as Normal.
FavoredStatusLevel DragonRace::GetFavoredLevel(StatusElement status) const {
  auto i = static_cast<size_t>(status);
  return i < favoredLevels_.size() ? favoredLevels_[i] : FavoredStatusLevel::Normal;
}

const DragonRace* DragonRace::SelectBySeqNumber(int32_t seqNumber) {
  const auto& slots = Index()->bySeqNumber;
  // An unused number inside the range also yields nullptr, from its empty slot.
  if (seqNumber < 0 || static_cast<size_t>(seqNumber) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(seqNumber)];
}

int32_t DragonRace::num() {
  return Index()->num;
}
int32_t DragonRace::maxSeqNum() {
  return Index()->maxSeqNum;
}

void DragonRace::Preprocess() {
  auto& rows = mutableRows();
  RaceIndex index;
  // Slots run from 0 to the row count: with 20 rows, number 20 fits and 21 does not.
  index.bySeqNumber.assign(rows.size() + 1, nullptr);
  for (DragonRace& row : rows) {
    if (row.id_ == MasterEnum::DragonRace::None) continue;
    // The order must match StatusElement, because the loop below casts the index to it.
    row.statusRates_ = {row.HPRate_, row.POWRate_, row.HITRate_, row.DEFRate_, row.AVORate_, row.SPDRate_};
    for (size_t e = 0; e < row.statusRates_.size(); ++e) {
      row.favoredLevels_[e] = GetFavoredLevelByGrowRate(static_cast<StatusElement>(e), row.statusRates_[e]);
    }
    index.num += 1;
    // A number outside the slots is a data fault: such a race is not found by number, and it does not
    // raise maxSeqNum, which others use to size their per-race arrays.
    if (row.seqNumber_ < 0 || static_cast<size_t>(row.seqNumber_) >= index.bySeqNumber.size()) continue;
    index.bySeqNumber[static_cast<size_t>(row.seqNumber_)] = &row;
    index.maxSeqNum = std::max(index.maxSeqNum, row.seqNumber_);
  }
  *Index() = std::move(index);
}

}  // namespace MasterData
