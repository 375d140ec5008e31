/*
 * Splits the growth events into a good and a bad list, both in table order. Preprocess fills them
 * and the two getters hand out references to them.
 */
#include "masterdata/DragonGrowthEvent.h"

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
struct Lists {
  std::vector<const DragonGrowthEvent*> good;
  std::vector<const DragonGrowthEvent*> bad;
};
eng::ProcessStatic<Lists>& State() {
  static eng::ProcessStatic<Lists> state;
  return state;
}
}  // namespace

const std::vector<const DragonGrowthEvent*>& DragonGrowthEvent::goodRecords() {
  return State()->good;
}
const std::vector<const DragonGrowthEvent*>& DragonGrowthEvent::badRecords() {
  return State()->bad;
}

void DragonGrowthEvent::Preprocess() {
  // Filled locally and moved in whole, so a second run replaces the lists instead of appending to
  // them.
  Lists lists;
  for (const DragonGrowthEvent& row : recoards()) {
    if (row.id_ == MasterEnum::DragonGrowthEvent::None) continue;
    (row.good_ ? lists.good : lists.bad).push_back(&row);
  }
  *State() = std::move(lists);
}

}  // namespace MasterData
