/*
 * Shows the status of the dragon handed over in startParam and lets the player toggle its
 * favourite mark. OnOpen fills the status view, and UpdateFavoDisplay redraws the buttons and
 * count both then and after each toggle. The dragon entry is shared with the album data's type,
 * and closing passes it on to the album view.
 */
#include "menu/view/UIMISC_AlbumStatus.h"

#include "app/HeaderUICtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "menu/AlbumFavo.h"
#include "menu/view/MISCCtrl.h"
#include "menu/view/UIMISC_AlbumView.h"
#include "savedata/GameData.h"

namespace MISC {

eng::ProcessStatic<UIMISC_AlbumStatus::StartParam> UIMISC_AlbumStatus::_startParam;

void UIMISC_AlbumStatus::OnInitialize(eng::GameObject* root) {
  eng::Transform* mover = Layout::Require(root->transform(), "Mover");
  if (mover == nullptr) return;
  _uiStatusView.OnInitialize(mover, UIModule_StatusView::Mode::Album);
  // Both buttons run the same toggle; UpdateFavoDisplay decides which one is visible.
  _favoButton = ButtonProxy(
      Layout::RequireNode(mover, "FavoButton"), [this] { OnClickFavo(); }, LTX::MISC_Album_Top_FavoRegButton());
  _unfavoButton = ButtonProxy(
      Layout::RequireNode(mover, "UnfavoButton"), [this] { OnClickFavo(); }, LTX::MISC_Album_Top_FavoUnRegButton());
  _favoNum = Layout::Require<eng::Text>(mover, "FavoNum");
  ButtonProxy(Layout::RequireNode(mover, "CloseButton"), [this] { OnClickClose(); });
}

void UIMISC_AlbumStatus::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::MISC_Album_Status_WinTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
  const auto entry = startParam().dragonInfo;
  // Without an entry or its dragon data only the window title is set, and the status view is not
  // opened.
  if (entry == nullptr || entry->data == nullptr) return;
  _uiStatusView.OnOpen(entry->data);
  UpdateFavoDisplay();
}

void UIMISC_AlbumStatus::OnClose() {
  // Drops this screen's share of the entry, so a later opening needs startParam to be set again.
  startParam().dragonInfo = nullptr;
  HeaderUICtrl::SetVisibilityMenuWin(false);
}

bool UIMISC_AlbumStatus::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIMISC_AlbumStatus::UpdateFavoDisplay() {
  const auto game = GameData::current();
  const auto entry = startParam().dragonInfo;
  if (!game || !game->albumData || entry == nullptr) return;
  const AlbumFavoDisplay display = MakeAlbumFavoDisplay(*game->albumData, *entry);
  _unfavoButton.SetActive(display.favo);
  _favoButton.SetActive(!display.favo);
  // Only registering can be blocked; the button for removing a favourite stays usable.
  _favoButton.SetInteractiveWithColor(display.canRegister);
  if (_favoNum != nullptr) _favoNum->text(display.countText);
}

void UIMISC_AlbumStatus::OnClickFavo() {
  const auto entry = startParam().dragonInfo;
  if (entry == nullptr) return;
  // The toggle comes first, as the display is rebuilt from the album data and the entry.
  ToggleAlbumFavo(*entry);
  UpdateFavoDisplay();
}

void UIMISC_AlbumStatus::OnClickClose() {
  // Handed over before the change of layer, because OnClose resets this screen's own reference.
  UIMISC_AlbumView::startParam().dragonInfo = startParam().dragonInfo;
  ChangeUI(MISCCtrl::UILayer_AlbumView);
}

}  // namespace MISC
