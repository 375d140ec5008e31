/*
 * Lists tips by tab and shows the selected one's text in the message window; a selected tutorial
 * instead brings up a button that shows it again. ChangeTab hands the pager the tab's item count,
 * OnUpdateScrollItem fills the cells, and taps come back through SetSelectedItem. The tab and the
 * selected index together identify an item, so a tab change must clear the selection.
 */
#include "menu/view/UIMISC_Tips.h"

#include <string>

#include "app/InfoMessageUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sys/Format.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/MenuListCell.h"
#include "menu/view/UITipsItem.h"
#include "story/IStoryStage.h"
#include "story/StorySystem.h"

namespace MISC {

namespace {
void ShowNavigator(const std::string& message) {
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance())
    info->Display(InfoMessageWindowType::Default, message, InfoMessageSpeeker::Nav01);
}
}  // namespace

void UIMISC_Tips::OnInitialize(eng::GameObject* root) {
  _pager.SetUp(Layout::Require(root->transform(), "Mover/Win"),
               [this](int32_t index, MenuListCell& cell) { OnUpdateScrollItem(index, cell); });
  _showButton = ButtonProxy(
      Layout::RequireNodeRecursive(root->transform(), "SelectButton"), [this] { OnClickShow(); },
      LTX::Common_Display());
  _showButton.SetActive(false);
  _tabToggles.SetUp(*this,
                    {LTX::MISC_Tips_Tab1(), LTX::MISC_Tips_Tab2(), LTX::MISC_Tips_Tab3(), LTX::MISC_Tips_Tab4(),
                     LTX::MISC_Tips_Tab5()},
                    [this](int tab) { ChangeTab(static_cast<TabKind>(tab)); });
  ButtonProxy(Layout::RequireNodeRecursive(root->transform(), "CloseButton"),
              [this] { ChangeUI(MISCCtrl::UILayer_Default); });
}

void UIMISC_Tips::OnOpen() {
  // Built before the tab is selected, because ChangeTab reads the list's size.
  _items = BuildTipsLists();
  _tabToggles.Select(static_cast<int>(TabKind::Breeding));
}

void UIMISC_Tips::OnClose() {
  InfoMessageUICtrl::Hide();
}

bool UIMISC_Tips::OnPushBackKey() {
  ChangeUI(MISCCtrl::UILayer_Default);
  return true;
}

// The tab is stored first since currentItems() depends on it, and the selection is cleared before
// the pager shows the new list, or the old index would mark a cell there.
void UIMISC_Tips::ChangeTab(TabKind tab) {
  _tabKind = tab;
  SetSelectedItem(-1);
  _pager.Show(static_cast<int32_t>(currentItems().size()), 0);
}

void UIMISC_Tips::OnUpdateScrollItem(int32_t index, MenuListCell& cell) {
  auto* item = dynamic_cast<UITipsItem*>(&cell);
  if (item == nullptr) return;
  item->SetTitle(currentItems()[static_cast<size_t>(index)].title);
  // Set at each update, so a cell filled after the selection was made still shows the cursor.
  item->SetCursor(index == _selectedItem);
  // The index is asked of the tapped cell at tap time, not captured from this update.
  item->OnClick([this](MenuListCell& tapped) { SetSelectedItem(tapped.itemIndex()); });
}

void UIMISC_Tips::SetSelectedItem(int32_t index) {
  if (MenuListCell* previous = _pager.Cell<MenuListCell>(_selectedItem)) previous->SetCursor(false);
  if (index < 0) {
    _selectedItem = -1;
    _showButton.SetActive(false);
    InfoMessageUICtrl::Hide();
    return;
  }
  const auto count = static_cast<int32_t>(currentItems().size());
  if (index >= count) {
    eng::Log::Error(eng::sys::Format("Unexpected itemIndex:{0}, itemNum:{1}", index, count));
    return;
  }
  _selectedItem = index;
  if (MenuListCell* cell = _pager.Cell<MenuListCell>(index)) cell->SetCursor(true);
  const TipsItem& selected = currentItems()[static_cast<size_t>(index)];
  if (_tabKind == TabKind::Tutorial) {
    // The prompt appears only when the button does, so moving from one tutorial to another does
    // not repeat it.
    if (!_showButton.IsActive()) {
      _showButton.SetActive(true);
      ShowNavigator(LTX::MISC_Tips_Tutorial());
    }
    // The colour alone tells whether the tutorial was opened; the button stays active and
    // OnClickShow answers a tap on an unopened one.
    _showButton.SetColor(selected.tutorialOpened);
    return;
  }
  // Without this the previous tip's text would stay on screen beside the new selection.
  if (selected.text.empty()) {
    InfoMessageUICtrl::Hide();
    return;
  }
  ShowNavigator(selected.text);
}

void UIMISC_Tips::OnClickShow() {
  if (_tabKind != TabKind::Tutorial || _selectedItem < 0) return;
  const TipsItem& selected = currentItems()[static_cast<size_t>(_selectedItem)];
  if (!selected.tutorialOpened) {
    ShowNavigator(LTX::MISC_Tips_NotOpenedTutorial());
    return;
  }
  // The callback captures nothing, so it does not depend on this screen still existing.
  IStoryStage::slot().current()->ShowTutorial(selected.tutorial, [] { ShowNavigator(LTX::MISC_Tips_Tutorial()); });
}

}  // namespace MISC
