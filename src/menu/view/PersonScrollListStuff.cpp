/*
 * Shows the album's persons in pages and explains the one selected. OnOpen fills the slots, the
 * pager's callback draws them with their new marks, and Select displays the help text, then clears
 * the mark and updates the tab. Help texts are built on first use and kept until the parent
 * closes.
 */
#include "menu/view/PersonScrollListStuff.h"

#include "app/InfoMessageUICtrl.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "masterdata/Person.h"
#include "menu/AlbumPersons.h"
#include "menu/view/UIAlbumPersonItem.h"
#include "savedata/AlbumData.h"
#include "savedata/GameData.h"

namespace MISC {

namespace {
AlbumData* Album() {
  const auto game = GameData::current();
  return game ? game->albumData.get() : nullptr;
}
}  // namespace

void UIMISC_AlbumTop::PersonScrollListStuff::OnOpen() {
  // Slots may hold null, which is why the code below checks the person before using it.
  if (AlbumData* album = Album()) FillAlbumPersonSlots(*album, _persons);
  _selectedItem = -1;
  _pager.Show(static_cast<int32_t>(_persons.size()), 0);
}

void UIMISC_AlbumTop::PersonScrollListStuff::OnCloseParent() {
  // Texts are built again after the parent has closed, so they do not outlive one visit to the
  // album.
  _textByPerson.clear();
}

void UIMISC_AlbumTop::PersonScrollListStuff::OnUpdateScrollItem(int32_t index, MenuListCell& cell) {
  auto* item = dynamic_cast<UIAlbumPersonItem*>(&cell);
  if (item == nullptr) return;
  const MasterData::Person* person = _persons[static_cast<size_t>(index)];
  item->Show(person, person != nullptr && Album() != nullptr && Album()->IsNew(person->id()));
}

void UIMISC_AlbumTop::PersonScrollListStuff::Select(int32_t index) {
  CursorOff();
  if (index < 0) {
    _selectedItem = -1;
    return;
  }
  const auto count = static_cast<int32_t>(_persons.size());
  if (index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, num:{1}", index, count));
    return;
  }
  _selectedItem = index;
  auto* cell = _pager.Cell<UIAlbumPersonItem>(index);
  if (cell != nullptr) cell->SetCursor(true);
  const MasterData::Person* person = _persons[static_cast<size_t>(index)];
  // An empty slot can still be selected and takes the cursor, but any message from an earlier
  // selection is hidden.
  if (person == nullptr) {
    InfoMessageUICtrl::Hide();
    return;
  }
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, GetText(person->id()), InfoMessageSpeeker::Nav01);
  AlbumData* album = Album();
  // Stops here when there was no mark to clear, so the cell and the tab are touched on a real
  // change.
  if (album == nullptr || !ClearAlbumPersonNewMark(*album, person->id())) return;
  if (cell != nullptr) cell->SetNewMark(false);
  _owner->SetTabExclam(TabKind::Person, album->newPerson);
}

const std::string& UIMISC_AlbumTop::PersonScrollListStuff::GetText(MasterEnum::Person person) {
  auto it = _textByPerson.find(person);
  // The text is built on the first request for a person and reused after that. The returned
  // reference points into the cache, so it must not be kept past OnCloseParent, which empties it.
  if (it == _textByPerson.end()) it = _textByPerson.emplace(person, AlbumPersonHelpText(person)).first;
  return it->second;
}

}  // namespace MISC
