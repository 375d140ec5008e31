/*
 * Runs the medal tab: Open builds the item list and shows its first page, the pager calls back to
 * fill cells, and a tap on a cell leads to Select. The list is a snapshot taken at Open, while new
 * marks are read from the live medal data at each fill. Selecting moves the cursor, clears the
 * mark, passes the remaining state to the owner's tab and displays the medal's message.
 */
#include "menu/view/MedalWindow.h"

#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "masterdata/Medal.h"
#include "menu/view/UIRecordMedalItem.h"
#include "savedata/GameData.h"
#include "savedata/MedalData.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace MISC {

namespace {
MedalData* Medals() {
  const auto game = GameData::current();
  return game ? game->medalData.get() : nullptr;
}
}  // namespace

void UIMISC_Record::MedalWindow::Initialize(eng::GameObject* root, UIMISC_Record* owner) {
  _root = root;
  _owner = owner;
  _pager.SetUp(root ? root->transform() : nullptr,
               [this](int32_t index, MenuListCell& cell) { OnUpdateScrollItem(index, cell); });
}

void UIMISC_Record::MedalWindow::SetActive(bool active) {
  if (_root != nullptr && _root->activeSelf() != active) _root->SetActive(active);
}

void UIMISC_Record::MedalWindow::Open() {
  MedalData* medals = Medals();
  // Without medal data the list is empty and the pager shows no items.
  _items = medals ? BuildMedalItems(*medals) : std::vector<MedalItem>{};
  // Reset before Show, because filling the cells compares each index with the selection.
  _selectedItem = -1;
  _pager.Show(static_cast<int32_t>(_items.size()), 0);
  IStoryStage::slot().current()->ShowTutorialIfNeverShow(MasterEnum::Tutorial::Tutorial_022, nullptr);
}

void UIMISC_Record::MedalWindow::OnUpdateScrollItem(int32_t index, MenuListCell& cell) {
  auto* item = dynamic_cast<UIRecordMedalItem*>(&cell);
  const MedalItem& medal = _items[static_cast<size_t>(index)];
  if (item == nullptr || medal._mstData == nullptr) return;
  MedalData* medals = Medals();
  item->Show(*medal._mstData, medal._status, medals != nullptr && medals->GetNewMark(medal._mstData->id()));
  // Cells are reused for other items as pages are filled, so the cursor is set both ways here and
  // not just switched on.
  item->SetCursor(index == _selectedItem);
  item->OnClick([this](MenuListCell& tapped) { Select(tapped.itemIndex()); });
}

void UIMISC_Record::MedalWindow::Select(int32_t index) {
  // The old cursor goes off before _selectedItem changes, since that index is what finds the old
  // cell.
  if (MenuListCell* previous = _pager.Cell<MenuListCell>(_selectedItem)) previous->SetCursor(false);
  if (index < 0) {
    _selectedItem = -1;
    return;
  }
  const auto count = static_cast<int32_t>(_items.size());
  if (index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, itemNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  auto* cell = _pager.Cell<UIRecordMedalItem>(index);
  // BuildMedalItems stores the address of a table row in each item, so this pointer is not null.
  const MasterData::Medal& medal = *_items[static_cast<size_t>(index)]._mstData;
  MedalData* medals = Medals();
  // False when the medal had no new mark, and then the cell and the tab are left as they are.
  if (medals != nullptr && ClearMedalNewMark(*medals, medal)) {
    if (cell != nullptr) cell->SetNewMark(false);
    _owner->SetMedalTabExclam(medals->gotNewMedal);
  }
  if (cell != nullptr) cell->SetCursor(true);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, medals ? MedalMessage(medal, *medals) : medal.text().current,
                  InfoMessageSpeeker::Nav01);
}

}  // namespace MISC
