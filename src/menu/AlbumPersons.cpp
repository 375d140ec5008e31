/*
 * Serves the album's persons tab: who is shown, which help text applies and when the new marks go
 * out. The slots point at rows of the person table, so they depend on those rows staying in place.
 */
#include "menu/AlbumPersons.h"

#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/AppConst.h"
#include "masterdata/Person.h"
#include "masterdata/PersonHelp.h"
#include "savedata/AlbumData.h"
#include "savedata/SystemFlagData.h"

namespace MISC {

void FillAlbumPersonSlots(const AlbumData& album, std::vector<const MasterData::Person*>& slots) {
  const auto& rows = MasterData::Person::recoards();
  if (slots.empty() && rows.size() > 1) slots.assign(rows.size() - 1, nullptr);
  // Row j goes to slot j - 1 because row 0 has no slot. The second bound protects slots that were
  // sized by someone else.
  for (size_t j = 1; j < rows.size() && j - 1 < slots.size(); ++j) {
    if (static_cast<int32_t>(rows[j].id()) != 0 && album.IsOpen(rows[j].id())) slots[j - 1] = &rows[j];
  }
}

std::string AlbumPersonHelpText(MasterEnum::Person person) {
  const MasterData::PersonHelp* candidate = nullptr;
  for (const MasterData::PersonHelp* row : MasterData::PersonHelp::Select(person)) {
    // Stops instead of skipping: with flags set, unset, set, the first row's text is given and the
    // third is not considered.
    if (!SystemFlagData::Get(static_cast<int32_t>(row->sysFlag())) || row->releaseVer() > AppConst::ReleaseVersion)
      break;
    candidate = row;
  }
  if (candidate == nullptr) {
    eng::Log::Warning(eng::sys::Format("No help text for person {0}", static_cast<int32_t>(person)));
    return {};
  }
  return candidate->text().current;
}

bool ClearAlbumPersonNewMark(AlbumData& album, MasterEnum::Person person) {
  if (!album.UnsetNew(person)) return false;
  // Recomputed after the removal, so the flag drops along with the last mark.
  album.newPerson = !album.newMarkPersonByID.empty();
  return true;
}

}  // namespace MISC
