#pragma once
// The favourite marks of the album's past dragons: a favourite is never dropped when the album is full,
// and at most the tuned limit of them can be marked. The toggle saves at once.
#include <string>

#include "savedata/AlbumData.h"

namespace MISC {

struct AlbumFavoDisplay {
  bool favo = false;
  // Whether the register button takes presses (a favourite shows the unregister button instead).
  bool canRegister = false;
  std::string countText;
};

AlbumFavoDisplay MakeAlbumFavoDisplay(const AlbumData& album, const AlbumData::DragonInfo& entry);
// Flips the mark and saves the game record.
void ToggleAlbumFavo(AlbumData::DragonInfo& entry);

}  // namespace MISC
