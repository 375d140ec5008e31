#include "masterdata/ContractItem.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
eng::ProcessStatic<std::unordered_map<int32_t, const ContractItem*>>& RecordByItemID() {
  static eng::ProcessStatic<std::unordered_map<int32_t, const ContractItem*>> map;
  return map;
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
    auto [it, added] = map.emplace(static_cast<int32_t>(row.itemID_), &row);
    if (!added) {
      // Member names are not kept at run time; the ids are logged as their values.
      eng::Log::Error("[ContractItem.Preprocess] ItemIDが複数のレコードで重複しています。 id:" +
                      std::to_string(static_cast<int32_t>(row.id_)) +
                      ", itemID:" + std::to_string(static_cast<int32_t>(row.itemID_)));
    }
  }
}

}  // namespace MasterData
