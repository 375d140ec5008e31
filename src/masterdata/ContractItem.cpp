/*
 * Finds the contract row belonging to an item through a hash map that Preprocess fills from the
 * table. The map holds pointers into the row storage, so Preprocess must run before the first
 * Select and again whenever the rows are replaced. Two rows naming the same item are reported in
 * the log, with readable names, and do not stop the load.
 */
#include "masterdata/ContractItem.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<std::unordered_map<int32_t, const ContractItem*>>& RecordByItemID() {
  static eng::ProcessStatic<std::unordered_map<int32_t, const ContractItem*>> map;
  return map;
}

// Member names for the duplicate log; a value outside the members is logged as its number.
std::string MemberName(MasterEnum::ContractItem id) {
  // Indexed by the enum's numeric value, so the order must follow the enum; the assertion below
  // checks the count only.
  static constexpr std::array<std::string_view, 24> kNames = {
      "None",   "Harp1",   "Harp2",   "Harp3",     "Balloon1", "Balloon2", "Balloon3",  "Flag1",
      "Flag2",  "Flag3",   "Sward",   "Birdie",    "Trophy",   "Ornament", "Helm",      "Meat",
      "Sward2", "Birdie2", "Trophy2", "Ornament2", "Helm2",    "Meat2",    "Butterfly", "Bone"};
  static_assert(kNames.size() == static_cast<size_t>(MasterEnum::ContractItem::MaxNum));
  const auto value = static_cast<int32_t>(id);
  return value >= 0 && value < static_cast<int32_t>(kNames.size()) ? std::string(kNames[static_cast<size_t>(value)])
                                                                   : std::to_string(value);
}

// The contract items 701..723 are members named by their code.
std::string MemberName(MasterEnum::Item id) {
  const auto value = static_cast<int32_t>(id);
  if (value < 701 || value > 723) return std::to_string(value);
  char name[16];
  // 701 becomes "Item_0701", nine characters and the terminator, which fit the 16 bytes.
  std::snprintf(name, sizeof name, "Item_%04d", value);
  return name;
}
}  // namespace

const ContractItem* ContractItem::Select(MasterEnum::Item itemID) {
  const auto& map = *RecordByItemID();
  auto it = map.find(static_cast<int32_t>(itemID));
  return it == map.end() ? nullptr : it->second;
}

void ContractItem::Preprocess() {
  auto& map = *RecordByItemID();
  map.clear();
  for (const ContractItem& row : recoards()) {
    if (row.id_ == MasterEnum::ContractItem::None) continue;
    // emplace leaves an existing entry alone, so the first row of a duplicated item stays the one
    // Select returns.
    auto [it, added] = map.emplace(static_cast<int32_t>(row.itemID_), &row);
    if (!added) {
      eng::Log::Error("[ContractItem.Preprocess] ItemIDが複数のレコードで重複しています。 id:" + MemberName(row.id_) +
                      ", itemID:" + MemberName(row.itemID_));
    }
  }
}

}  // namespace MasterData
