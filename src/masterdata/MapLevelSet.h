#pragma once
// The released rows of a map-content table by map level, with their weights, for the map draws; each
// map-content table takes its Select and Preprocess from MapLevelTable.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ProcessStatic.h"
#include "foundation/AppConst.h"
#include "masterdata/RateTotal.h"

namespace MasterData {

template <class Row>
struct MapLevelSet {
  std::vector<const Row*> records;
  std::vector<int32_t> rates;  // aligned with records
  int32_t totalRatio = 0;
};

template <class Row>
class MapLevelSets {
 public:
  // Every row but None whose release is out, by level in table order.
  void Build(const std::vector<Row>& rows) {
    sets_.clear();
    for (const Row& row : rows) {
      if (static_cast<int32_t>(row.id()) == 0 || row.releaseVer() > AppConst::ReleaseVersion) continue;
      MapLevelSet<Row>& set = sets_[row.level()];
      set.records.push_back(&row);
      set.rates.push_back(row.rate());
      set.totalRatio = AddRate(set.totalRatio, row.rate(), Row::kTableName);
    }
  }
  // The level's set; an empty set when the level has no released row.
  const MapLevelSet<Row>& Of(int32_t level) const {
    static const MapLevelSet<Row> kEmpty;
    auto it = sets_.find(level);
    return it == sets_.end() ? kEmpty : it->second;
  }

 private:
  std::map<int32_t, MapLevelSet<Row>> sets_;
};

// The base of the map-content table `Row`: its level sets, built by Preprocess.
template <class Row>
class MapLevelTable {
 public:
  using LevelSet = MapLevelSet<Row>;
  // The level's released rows; an empty set when it has none.
  static const LevelSet& Select(int32_t level) { return Sets()->Of(level); }
  static void Preprocess() { Sets()->Build(Row::recoards()); }

 private:
  static eng::ProcessStatic<MapLevelSets<Row>>& Sets() {
    static eng::ProcessStatic<MapLevelSets<Row>> sets;
    return sets;
  }
};

}  // namespace MasterData
