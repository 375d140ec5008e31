#include "masterdata/StComment.h"

#include <map>

#include "engine/core/ProcessStatic.h"

namespace MasterData {

namespace {
using ByCategory = std::map<int32_t, std::vector<const StComment*>>;
eng::ProcessStatic<ByCategory>& RecoardsByCategory() {
  static eng::ProcessStatic<ByCategory> map;
  return map;
}
}  // namespace

const std::vector<const StComment*>* StComment::Select(MasterEnum::StCommentCategory category) {
  const auto& map = *RecoardsByCategory();
  auto it = map.find(static_cast<int32_t>(category));
  return it == map.end() ? nullptr : &it->second;
}

// Row 0 is included on purpose: it sits in the list of category None.
void StComment::Preprocess() {
  ByCategory map;
  for (const StComment& row : recoards()) map[static_cast<int32_t>(row.category_)].push_back(&row);
  *RecoardsByCategory() = std::move(map);
}

}  // namespace MasterData
