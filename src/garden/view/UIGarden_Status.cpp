/*
 * Puts the shared status view into a garden layer. OnInitialize binds the view and its close
 * button, OnOpen refills the view from the current game data at each opening, and the close button
 * and the back key both go through OnClickClose to the default layer.
 */
#include "garden/view/UIGarden_Status.h"

#include "app/HeaderUICtrl.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/StCommentUtil.h"
#include "garden/view/GardenCtrl.h"
#include "savedata/GameData.h"
#include "ui/UIButton.h"

namespace Garden {

void UIGarden_Status::OnInitialize(eng::GameObject* root) {
  _statusView.OnInitialize(Layout::Require(root->transform(), "Mover"), UIModule_StatusView::Mode::Garden);
  if (auto* close = Layout::Require<UIButton>(root->transform(), "Mover/CloseButton")) {
    // Dropping earlier listeners first keeps a repeated OnInitialize from running OnClickClose
    // twice for one click.
    close->onClick().RemoveAllListeners();
    close->onClick().AddListener([this] { OnClickClose(); });
  }
}

void UIGarden_Status::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Garden_StatusWinTitle());
  auto game = GameData::current();
  // Without game data the view is opened with a null dragon.
  _statusView.OnOpen(game ? game->currentDragon : nullptr, nullptr, Garden::StCommentUtil::DetermineComment());
}

bool UIGarden_Status::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIGarden_Status::OnClickClose() {
  ChangeUI(GardenCtrl::LayerDefault);
}

}  // namespace Garden
