#pragma once
// An episode replayed in the album as text: one block per run of message lines of one speaker, and one
// block per picture, in script order; every other command is left out.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/MasterEnum/Person.h"

namespace MasterData {
class Story;
}

namespace MISC {

struct AlbumStoryBlock {
  // A picture block's story picture id; 0 for a text block.
  int32_t picture = 0;
  MasterEnum::Person speaker{};
  std::string text;
};

// The first message of a run is followed directly by the next; every later one ends with an empty line.
std::vector<AlbumStoryBlock> BuildAlbumStoryBlocks(const std::vector<const MasterData::Story*>& lines);

}  // namespace MISC
