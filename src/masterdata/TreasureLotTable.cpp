#include "masterdata/TreasureLotTable.h"

#include "engine/core/ProcessStatic.h"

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

const std::vector<TreasureLotTable::Elem>& TreasureLotTable::_candidateList() { return State()->list; }
int32_t TreasureLotTable::_totalRate() { return State()->totalRate; }

void TreasureLotTable::Preprocess() {
  Candidates c;
  for (const TreasureLotTable& row : recoards()) {
    if (row.id_ == MasterEnum::TreasureLotTable::None) continue;
    for (size_t n = 0; n < row.rates_.size(); ++n) {
      if (row.rates_[n] == 0) continue;
      c.list.push_back({&row, static_cast<int32_t>(n), row.rates_[n]});
      c.totalRate += row.rates_[n];
    }
  }
  *State() = std::move(c);
}

}  // namespace MasterData
