/*
 * Joins the medal table with the player's medal data: the list pairs table rows with their held
 * status, and the message adds a win count for memory-battle medals.
 */
#include "menu/MedalList.h"

#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "masterdata/Medal.h"
#include "savedata/MedalData.h"

namespace MISC {

std::vector<MedalItem> BuildMedalItems(const MedalData& medals) {
  std::vector<MedalItem> items;
  for (const MasterData::Medal& row : MasterData::Medal::recoards()) {
    // The row with id 0 is not listed, so an item's index need not match its row's position in the
    // table.
    if (static_cast<int32_t>(row.id()) == 0) continue;
    items.push_back({&row, medals.GetStatus(row.id())});
  }
  return items;
}

std::string MedalMessage(const MasterData::Medal& medal, const MedalData& medals) {
  if (!MasterData::Medal::IsMemoryBattleID(medal.id())) return medal.text().current;
  const int32_t wins = medals.GetMemoryBattleWonNum(MasterData::Medal::MemoryBattleMedalToPerson(medal.id()));
  return eng::sys::Format(LTX::MISC_Record_MemoryBattleMedalText(), medal.text().current, wins);
}

bool ClearMedalNewMark(MedalData& medals, const MasterData::Medal& medal) {
  if (!medals.UnsetNewMark(medal.id())) return false;
  // Recomputed from the marks that remain, so the flag drops when the last one is cleared.
  medals.gotNewMedal = !medals.newMarkByID.empty();
  return true;
}

}  // namespace MISC
