/*
 * Derives what the album shows for a favourite mark, and flips that mark.
 */
#include "menu/AlbumFavo.h"

#include "engine/sys/Format.h"
#include "foundation/VarietyParam.h"
#include "savedata/GameData.h"

namespace MISC {

AlbumFavoDisplay MakeAlbumFavoDisplay(const AlbumData& album, const AlbumData::DragonInfo& entry) {
  const int32_t favos = album.CalcFavoHistoryNum();
  const int32_t limit = VarietyParam::instance().AlbumFavoLimitNum;
  return {entry.favo, !entry.favo && favos < limit, eng::sys::Format("{0}/{1}", favos, limit)};
}

// Does not check the limit itself, so a caller has to heed canRegister before setting a mark.
void ToggleAlbumFavo(AlbumData::DragonInfo& entry) {
  entry.favo = !entry.favo;
  GameData::Save();
}

}  // namespace MISC
