/*
 * Sorts the tips rows into lists by kind and appends the tutorials as a fifth list, reading the
 * saved flags to decide which titles to reveal.
 */
#include "menu/TipsList.h"

#include "masterdata/Tips.h"
#include "masterdata/Tutorial.h"
#include "savedata/SystemFlagData.h"

namespace MISC {

std::array<std::vector<TipsItem>, 5> BuildTipsLists() {
  std::array<std::vector<TipsItem>, 5> lists;
  for (const MasterData::Tips& row : MasterData::Tips::recoards()) {
    const auto kind = static_cast<size_t>(row.kind());
    // Kinds 0 to 3 index the lists directly; a larger one would land among the tutorials or past
    // the array.
    if (static_cast<int32_t>(row.id()) == 0 || kind >= 4) continue;
    lists[kind].push_back({false, {}, row.title().current, row.text().current, false});
  }
  for (const MasterData::Tutorial& row : MasterData::Tutorial::recoards()) {
    if (static_cast<int32_t>(row.id()) == 0) continue;
    const bool opened = SystemFlagData::GetTutorialFlag(static_cast<int32_t>(row.id()));
    lists[4].push_back({true, row.id(), opened ? row.title().current : "?????", {}, opened});
  }
  return lists;
}

}  // namespace MISC
