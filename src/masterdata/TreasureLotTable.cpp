/*
 * Draws treasures by weight and credits them to the player through the installed keeper.
 * Preprocess flattens the table into one shared candidate list with its total weight, and must run
 * before Lottery, which works on its own copy of both. Each round drops the races that are full,
 * rolls once, credits the pick and takes it out of the copy, so the shared list is the same for
 * the next visit.
 */
#include "masterdata/TreasureLotTable.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/random/Random.h"
#include "foundation/VarietyParam.h"

namespace MasterData {

namespace {
struct Candidates {
  std::vector<TreasureLotTable::Elem> list;
  int32_t totalRate = 0;
};
eng::ProcessStatic<Candidates>& State() {
  static eng::ProcessStatic<Candidates> state;
  return state;
}
}  // namespace

eng::Slot<TreasureLotTable::Keeper>& TreasureLotTable::Keeper::slot() {
  static eng::Slot<Keeper> slot;
  return slot;
}

const std::vector<TreasureLotTable::Elem>& TreasureLotTable::_candidateList() {
  return State()->list;
}
int32_t TreasureLotTable::_totalRate() {
  return State()->totalRate;
}

std::vector<TreasureLotTable::Elem> TreasureLotTable::Lottery() {
  if (Keeper::slot().current() == nullptr) {
    eng::Log::Error("[TreasureLotTable.Lottery] no player treasures to draw for");
    return {};
  }
  Keeper& keeper = *Keeper::slot().current();
  std::vector<Elem> candidates = State()->list;
  int64_t total = State()->totalRate;
  std::vector<Elem> result;
  const int32_t limit = VarietyParam::instance().TreasureMaxPossessNum;
  auto held = [&](const Elem& e) { return keeper.PossessNum(e.data->value_); };
  while (true) {
    // Runs again each round because the last pick changed the holdings. Going backwards keeps the
    // indices still to be visited valid after an erase, and total falls along with the weights
    // removed.
    for (size_t i = candidates.size(); i-- > 0;) {
      if (held(candidates[i]) >= limit) {
        total -= candidates[i].rate;
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    if (candidates.empty() || result.size() >= static_cast<size_t>(LotteryMaxNum)) return result;
    int32_t r = eng::Random::Range(0, static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX)));
    int64_t sum = 0;
    size_t drawn = candidates.size();
    // Adds up weights from the back until the sum passes r. With weights 10, 30 and 60, r from 0
    // to 59 picks the 60, 60 to 89 the 30 and 90 to 99 the 10.
    for (size_t i = candidates.size(); i-- > 0;) {
      if (sum + candidates[i].rate > r) {
        drawn = i;
        break;
      }
      sum += candidates[i].rate;
    }
    // The roll lay beyond the weights left, so the visit ends with what was drawn so far.
    if (drawn == candidates.size()) return result;
    Elem pick = candidates[drawn];
    int32_t have = held(pick);
    // The reported count is cut to the room under the limit: with a limit of 10, 8 held and 5
    // drawn, it is 2.
    int32_t count = have + pick.num > limit ? limit - have : pick.num;
    result.push_back({pick.data, count, pick.rate});
    keeper.AddItem(pick.itemID(), pick.num);
    total -= pick.rate;
    // Drawing is without replacement: the same race can come up again in this visit, but just with
    // another count.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
}

void TreasureLotTable::Preprocess() {
  Candidates c;
  int64_t total = 0;
  for (const TreasureLotTable& row : recoards()) {
    if (row.id_ == MasterEnum::TreasureLotTable::None) continue;
    for (size_t n = 0; n < row.rates_.size(); ++n) {
      // A negative weight is a data fault and is never drawn, like 0.
      if (row.rates_[n] <= 0) continue;
      // The index is the number of treasures: rates {0, 50, 20} give an element for 1 treasure
      // with weight 50 and one for 2 with weight 20.
      c.list.push_back({&row, static_cast<int32_t>(n), row.rates_[n]});
      total += row.rates_[n];
    }
  }
  // Summed in 64 bits and capped, so large weights cannot overflow the 32-bit total.
  c.totalRate = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  *State() = std::move(c);
}

}  // namespace MasterData
