/*
 * Runs the album's tabbed screen, in which each tab has a list object that owns its window, its
 * paging and its selection. The screen itself only wires the shared parts and passes events on.
 * Opening sets the tab marks and selects a tab, and the tab callback shows that list's window,
 * hides the others and tells the list to open. Closing is put to the current list first, which may
 * refuse. The start parameters carry the way back from other screens and are reset once used.
 */
#include "menu/view/UIMISC_AlbumTop.h"

#include "app/HeaderUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/view/DragonScrollListStuff.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/MenuListCell.h"
#include "menu/view/PersonScrollListStuff.h"
#include "menu/view/StoryScrollListStuff.h"
#include "savedata/AlbumData.h"
#include "savedata/GameData.h"
#include "ui/ButtonProxy.h"

namespace MISC {

eng::ProcessStatic<UIMISC_AlbumTop::StartParam> UIMISC_AlbumTop::_startParam;

void UIMISC_AlbumTop::ScrollListStuff::Initialize(UIMISC_AlbumTop* owner, eng::Transform* node) {
  _owner = owner;
  _root = node != nullptr ? node->gameObject() : nullptr;
  // The tap handler takes the index from the tapped cell at the time of the tap, not from the
  // index this call was given.
  _pager.SetUp(node, [this](int32_t index, MenuListCell& cell) {
    cell.SetCursor(index == _selectedItem);
    OnUpdateScrollItem(index, cell);
    cell.OnClick([this](MenuListCell& tapped) { Select(tapped.itemIndex()); });
  });
  // Comes last, so a derived list finds its owner, root and pager already set up.
  if (node != nullptr) OnInitialize(node);
}

void UIMISC_AlbumTop::ScrollListStuff::SetActive(bool active) {
  if (_root != nullptr && _root->activeSelf() != active) _root->SetActive(active);
}

// The selection is dropped before the page is shown, so no cell is drawn with the cursor of an old
// index. With a remembered index of 13, Select(13) runs if the pager has a cell for it; otherwise
// Select(-1) leaves nothing selected.
void UIMISC_AlbumTop::ScrollListStuff::ShowRestoring(int32_t count, const Selection& selection) {
  _selectedItem = -1;
  _pager.Show(count, selection._pageIndex);
  const bool live = _pager.Cell<MenuListCell>(selection._selectedIndex) != nullptr;
  Select(live ? selection._selectedIndex : -1);
}

// Looks the cell up by the current selection, so it has to run before _selectedItem takes a new
// value.
void UIMISC_AlbumTop::ScrollListStuff::CursorOff() {
  if (MenuListCell* previous = _pager.Cell<MenuListCell>(_selectedItem)) previous->SetCursor(false);
}

UIMISC_AlbumTop::UIMISC_AlbumTop() = default;
UIMISC_AlbumTop::~UIMISC_AlbumTop() = default;

void UIMISC_AlbumTop::OnInitialize(eng::GameObject* root) {
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"), [this] { OnClickClose(); });
  _listStuff[0] = std::make_unique<DragonScrollListStuff>();
  _listStuff[1] = std::make_unique<PersonScrollListStuff>();
  _listStuff[2] = std::make_unique<StoryScrollListStuff>();
  // In the order of TabKind, whose values index the lists and the marks.
  const char* windows[] = {"Mover/WinDragon", "Mover/WinPerson", "Mover/WinStory"};
  for (size_t i = 0; i < _listStuff.size(); ++i)
    _listStuff[i]->Initialize(this, Layout::Require(root->transform(), windows[i]));
  _tabToggles.SetUp(*this, {LTX::MISC_Album_Top_Tab1(), LTX::MISC_Album_Top_Tab2(), LTX::MISC_Album_Top_Tab3()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  for (size_t i = 0; i < _tabExclams.size(); ++i) {
    eng::Transform* tab = _tabToggles.tabNode(static_cast<int>(i));
    _tabExclams[i] = tab != nullptr ? Layout::RequireNode(tab, "Exclam") : nullptr;
  }
}

void UIMISC_AlbumTop::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Album_Top_Title());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const auto game = GameData::current();
  const bool newPerson = game && game->albumData && game->albumData->newPerson;
  SetTabExclam(TabKind::Dragon, false);
  SetTabExclam(TabKind::Person, newPerson);
  SetTabExclam(TabKind::Story, false);
  // A return from the dragon view needs no case of its own, as the dragon tab is also the default.
  _tabToggles.Select(static_cast<int>(startParam().backFromAlbumStory ? TabKind::Story : TabKind::Dragon));
  // Reset after the selection, so a list opened by it can still read the flags.
  startParam() = {};
}

void UIMISC_AlbumTop::OnClose() {
  for (auto& list : _listStuff) list->OnCloseParent();
  startParam() = {};
  InfoMessageUICtrl::Hide();
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

bool UIMISC_AlbumTop::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIMISC_AlbumTop::SetTabExclam(TabKind tab, bool shown) {
  eng::GameObject* exclam = _tabExclams[static_cast<size_t>(tab)];
  if (exclam != nullptr && exclam->activeSelf() != shown) exclam->SetActive(shown);
}

void UIMISC_AlbumTop::ChangeTab(TabKind tab) {
  _tabKind = tab;
  InfoMessageUICtrl::Hide();
  for (size_t i = 0; i < _listStuff.size(); ++i) _listStuff[i]->SetActive(i == static_cast<size_t>(tab));
  _listStuff[static_cast<size_t>(tab)]->OnOpen();
  const auto game = GameData::current();
  // Worked out after the list has opened, so a change the list makes to newPerson shows at once.
  // Tabs other than Person get false.
  SetTabExclam(tab, tab == TabKind::Person && game && game->albumData && game->albumData->newPerson);
}

void UIMISC_AlbumTop::OnClickClose() {
  // A list that returns false keeps the album open; the back key takes this path too.
  if (_listStuff[static_cast<size_t>(_tabKind)]->OnClickClose()) ChangeUI(MISCCtrl::UILayer_Default);
}

}  // namespace MISC
