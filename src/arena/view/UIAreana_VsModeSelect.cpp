#include "arena/view/UIAreana_VsModeSelect.h"

#include "app/HeaderUICtrl.h"
#include "arena/view/AreanaCtrl.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/ButtonProxy.h"

namespace Areana {

void UIAreana_VsModeSelect::OnInitialize(eng::GameObject* root) {
  ButtonProxy close(Layout::RequireNode(root->transform(), "win/CloseButton"),
                    eng::Delegate<void()>::Bind<&UIAreana_VsModeSelect::OnClickClose>(this));
}

void UIAreana_VsModeSelect::OnOpen() {
  HeaderUICtrl::SetMenuWinText(LTX::Areana_PvP_ModeSelect_WinTitle());
  HeaderUICtrl::SetVisibilityMenuWin(true);
}

bool UIAreana_VsModeSelect::OnPushBackKey() {
  OnClickClose();
  return true;
}

void UIAreana_VsModeSelect::OnClickClose() {
  ChangeUI(AreanaCtrl::UILayer_Default);
}

}  // namespace Areana
