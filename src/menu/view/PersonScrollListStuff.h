#pragma once
// The album's person list: a slot per person of the table, the persons met in theirs; selecting one
// shows its help text in the navigator message and clears its new mark (saved with the next save).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/MasterEnum/Person.h"
#include "menu/view/UIMISC_AlbumTop.h"

namespace MasterData {
class Person;
}

namespace MISC {

class UIMISC_AlbumTop::PersonScrollListStuff : public UIMISC_AlbumTop::ScrollListStuff {
 public:
  void OnOpen() override;
  void OnCloseParent() override;

 protected:
  void OnUpdateScrollItem(int32_t index, MenuListCell& cell) override;

 private:
  void Select(int32_t index) override;
  const std::string& GetText(MasterEnum::Person person);

  std::vector<const MasterData::Person*> _persons;
  std::map<MasterEnum::Person, std::string> _textByPerson;
};

}  // namespace MISC
