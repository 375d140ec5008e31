/*
 * Finds the effect row for a treasure count and links each row to its successor in the table.
 */
#include "masterdata/TreasureEffect.h"

namespace MasterData {

const TreasureEffect* TreasureEffect::Select(int32_t count) {
  const auto& rows = recoards();
  if (rows.empty()) return nullptr;
  const TreasureEffect* result = &rows.front();
  for (const TreasureEffect& row : rows) {
    // Relies on ascending num: with rows at 0, 1 and 5, a count of 3 stops at 5 and keeps the row
    // at 1.
    if (count < row.num_) break;
    result = &row;
  }
  return result;
}

void TreasureEffect::Preprocess() {
  auto& rows = mutableRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    TreasureEffect& row = rows[i];
    row.statusEffects_ = {row.hp_, row.pow_, row.hit_, row.def_, row.avo_, row.spd_};
    row.nextLevelRecord_ = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
  }
}

}  // namespace MasterData
