#pragma once
// The album's persons tab: one slot per person of the table, filled once the person is met; a person's
// help text; the new marks cleared by viewing.
#include <string>
#include <vector>

#include "foundation/MasterEnum/Person.h"

class AlbumData;
namespace MasterData {
class Person;
}

namespace MISC {

// Sizes the slots to the table (row 0 left out) on first use and fills the slots of the persons met;
// a filled slot is never emptied.
void FillAlbumPersonSlots(const AlbumData& album, std::vector<const MasterData::Person*>& slots);
// The person's help rows are walked in table order while each row's flag is set and its release is out;
// the last of those rows speaks, so a later row never shows before the rows ahead of it. Empty (and a
// warning) when not even the first row qualifies.
std::string AlbumPersonHelpText(MasterEnum::Person person);
// True when the person had a new mark; the album's new-person flag then says whether any mark is left.
bool ClearAlbumPersonNewMark(AlbumData& album, MasterEnum::Person person);

}  // namespace MISC
