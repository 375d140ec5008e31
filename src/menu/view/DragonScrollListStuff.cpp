/*
 * Shows the album's dragon history through the shared pager and keeps the buttons in step with the
 * selected entry. Selecting an index updates the cursor, the decide button and the favourite
 * display; the button handlers then look the entry up again through EntryAt, so list indices are
 * turned into history positions in one place. Deciding stores the page and selection, hands the
 * entry to the album view and changes layer.
 */
#include "menu/view/DragonScrollListStuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/AlbumFavo.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UIAlbumDragonItem.h"
#include "menu/view/UIMISC_AlbumView.h"
#include "savedata/GameData.h"

namespace MISC {

namespace {
AlbumData* Album() {
  const auto game = GameData::current();
  return game ? game->albumData.get() : nullptr;
}
int32_t HistoryCount() {
  AlbumData* album = Album();
  return album ? static_cast<int32_t>(album->dragonHistory.size()) : 0;
}
}  // namespace

void UIMISC_AlbumTop::DragonScrollListStuff::OnInitialize(eng::Transform* node) {
  _decideButton = ButtonProxy(
      Layout::RequireNodeRecursive(node, "DecideButton"), [this] { OnClickDecide(); }, LTX::Common_Decide());
  _favoButton = ButtonProxy(
      Layout::RequireNodeRecursive(node, "FavoButton"), [this] { OnClickFavo(); }, LTX::MISC_Album_Top_FavoRegButton());
  // Both favourite buttons share one handler, since it toggles whichever state the entry has.
  _unfavoButton = ButtonProxy(
      Layout::RequireNodeRecursive(node, "UnfavoButton"), [this] { OnClickFavo(); },
      LTX::MISC_Album_Top_FavoUnRegButton());
  _favoNum = Layout::RequireRecursive<eng::Text>(node, "FavoNum");
  if (auto* empty = Layout::RequireRecursive<eng::Text>(node, "EmptyText")) {
    empty->text(LTX::Common_EmptyList());
    _emptyText = empty->gameObject();
  }
}

void UIMISC_AlbumTop::DragonScrollListStuff::OnOpen() {
  _decideButton.SetActive(true);
  _decideButton.SetColor(false);
  const bool restore = UIMISC_AlbumTop::startParam().backFromAlbumView;
  // The stored selection is used on a return from the album view; any other opening starts from a
  // default one.
  ShowRestoring(HistoryCount(), restore ? _selectionHistory : Selection{});
  if (_emptyText != nullptr) _emptyText->SetActive(HistoryCount() == 0);
}

std::shared_ptr<AlbumData::DragonInfo> UIMISC_AlbumTop::DragonScrollListStuff::EntryAt(int32_t index) const {
  AlbumData* album = Album();
  const int32_t count = HistoryCount();
  if (album == nullptr || index < 0 || index >= count) return nullptr;
  // Reverses the order: with 5 entries, index 0 gives position 4, the last one stored, and index 4
  // gives position 0. The range check above also covers an empty history.
  return album->dragonHistory[static_cast<size_t>(count - 1 - index)];
}

void UIMISC_AlbumTop::DragonScrollListStuff::OnUpdateScrollItem(int32_t index, MenuListCell& cell) {
  auto* item = dynamic_cast<UIAlbumDragonItem*>(&cell);
  if (const auto entry = EntryAt(index); item != nullptr && entry != nullptr) item->Show(index, *entry);
}

void UIMISC_AlbumTop::DragonScrollListStuff::Select(int32_t index) {
  CursorOff();
  // A negative index means no selection: the decide button is dimmed and the favourite count and
  // both favourite buttons are hidden.
  if (index < 0) {
    _selectedItem = -1;
    _decideButton.SetColor(false);
    if (_favoNum != nullptr) _favoNum->gameObject()->SetActive(false);
    _favoButton.SetActive(false);
    _unfavoButton.SetActive(false);
    return;
  }
  if (index >= HistoryCount()) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, dragonsNum:{1}", index, HistoryCount()));
    return;
  }
  _selectedItem = index;
  // The cell is null while the item's page is not built, yet the selection still counts.
  if (MenuListCell* cell = _pager.Cell<MenuListCell>(index)) cell->SetCursor(true);
  _decideButton.SetColor(true);
  UpdateFavoDisplay();
}

void UIMISC_AlbumTop::DragonScrollListStuff::UpdateFavoDisplay() {
  const auto entry = EntryAt(_selectedItem);
  if (entry == nullptr || Album() == nullptr) return;
  const AlbumFavoDisplay display = MakeAlbumFavoDisplay(*Album(), *entry);
  if (_favoNum != nullptr) {
    _favoNum->gameObject()->SetActive(true);
    _favoNum->text(display.countText);
  }
  // The two buttons swap places, so one of them shows at a time; registering can also be disabled
  // when the display says it is not possible.
  _unfavoButton.SetActive(display.favo);
  _favoButton.SetActive(!display.favo);
  _favoButton.SetInteractiveWithColor(display.canRegister);
}

void UIMISC_AlbumTop::DragonScrollListStuff::OnClickFavo() {
  const auto entry = EntryAt(_selectedItem);
  if (entry == nullptr) return;
  // Toggle first: the cell's mark and the count below are both read from the changed data.
  ToggleAlbumFavo(*entry);
  if (auto* cell = _pager.Cell<UIAlbumDragonItem>(_selectedItem)) cell->SetFavo(entry->favo);
  UpdateFavoDisplay();
}

void UIMISC_AlbumTop::DragonScrollListStuff::OnClickDecide() {
  const auto entry = EntryAt(_selectedItem);
  if (entry == nullptr) return;
  // Stored before leaving, because OnOpen reads it when the view returns here.
  _selectionHistory = {_pager.pageIndex(), _selectedItem};
  // The view's start parameter has to be set before the layer change that opens it.
  UIMISC_AlbumView::startParam().dragonInfo = entry;
  _owner->ChangeUI(MISCCtrl::UILayer_AlbumView);
}

}  // namespace MISC
