/*
 * Draws a rare cave of a wanted level by weight. Preprocess walks the table once and leaves, for
 * the levels 1 to 3, the weights, their sum and the index of the first row in one shared state.
 * Lottery draws a position from those weights and turns it back into a table row, so Preprocess
 * has to run before the first draw.
 */
#include "masterdata/ADVRareCave.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/Utility.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

namespace {
struct ByLevel {
  std::array<std::optional<std::vector<int32_t>>, ADVRareCave::LevelMax> ratios;
  std::array<int32_t, ADVRareCave::LevelMax> totals{};
  std::array<int32_t, ADVRareCave::LevelMax> startIndex{};
};
eng::ProcessStatic<ByLevel>& State() {
  static eng::ProcessStatic<ByLevel> state;
  return state;
}
bool ValidLevel(int32_t level) {
  return level >= 1 && level <= ADVRareCave::LevelMax;
}
}  // namespace

const std::array<std::optional<std::vector<int32_t>>, ADVRareCave::LevelMax>& ADVRareCave::ratiosByLevel() {
  return State()->ratios;
}
const std::array<int32_t, ADVRareCave::LevelMax>& ADVRareCave::totalRatioByLevel() {
  return State()->totals;
}
const std::array<int32_t, ADVRareCave::LevelMax>& ADVRareCave::startIndexByLevel() {
  return State()->startIndex;
}

MasterEnum::ADVRareCave ADVRareCave::Lottery(int32_t level) {
  if (!ValidLevel(level)) {
    eng::Log::Warning("ADVRareCave.Lottery: no cave level " + std::to_string(level));
    return MasterEnum::ADVRareCave::None;
  }
  const ByLevel& state = *State();
  const auto& ratios = state.ratios[level - 1];
  // A valid level may have no caves; its start index is then a plain 0 and must not be used.
  if (!ratios) return MasterEnum::ADVRareCave::None;
  int32_t pos = Utility::LotteryByRateArray(*ratios, state.totals[level - 1]);
  if (pos < 0) return MasterEnum::ADVRareCave::None;
  // With the None row at index 0 and three caves of level 1 after it, level 2 starts at index 4,
  // and a drawn position of 1 gives row 5.
  return recoards()[static_cast<size_t>(state.startIndex[level - 1] + pos)].id();
}

// Positions count from a level's first row, so the rows of one level stand together in the table.
void ADVRareCave::Preprocess() {
  ByLevel state;
  const auto& rows = recoards();
  for (size_t i = 0; i < rows.size(); ++i) {
    const ADVRareCave& row = rows[i];
    // The None row gets no weight, but i still counts it, because the start index refers to the
    // whole table.
    if (row.id_ == MasterEnum::ADVRareCave::None) continue;
    if (!ValidLevel(row.level_)) {
      eng::Log::Warning("ADVRareCave: row " + std::to_string(static_cast<int32_t>(row.id_)) + " has level " +
                        std::to_string(row.level_) + " outside 1.." + std::to_string(LevelMax) + "; left out");
      continue;
    }
    size_t k = static_cast<size_t>(row.level_ - 1);
    if (!state.ratios[k]) {
      state.ratios[k].emplace();
      state.startIndex[k] = static_cast<int32_t>(i);
    }
    state.ratios[k]->push_back(row.ratio_);
    state.totals[k] = AddRate(state.totals[k], row.ratio_, "ADVRareCave");
  }
  *State() = std::move(state);
}

}  // namespace MasterData
