#pragma once
// The medals tab: every medal of the table, held or not, and the message a selected medal shows (a
// memory-battle medal with the wins against its person).
#include <string>
#include <vector>

class MedalData;
namespace MasterData {
class Medal;
}

namespace MISC {

struct MedalItem {
  const MasterData::Medal* _mstData = nullptr;
  bool _status = false;
};

std::vector<MedalItem> BuildMedalItems(const MedalData& medals);
std::string MedalMessage(const MasterData::Medal& medal, const MedalData& medals);
// Selecting a medal clears its new mark; true when it had one. The new-medal flag then says whether any
// medal keeps its mark.
bool ClearMedalNewMark(MedalData& medals, const MasterData::Medal& medal);

}  // namespace MISC
