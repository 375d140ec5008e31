/*
 * Shows the title of a result card and wires its button, which leads on to the result detail
 * layer.
 */
#include "adventure/view/UIWorld_Result.h"

#include "adventure/view/WorldCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "ui/ButtonProxy.h"

namespace World {

void UIWorld_Result::OnInitialize(eng::GameObject* root) {
  if (auto* title = Layout::Require<eng::Text>(root->transform(), "Card/Text"))
    title->text(LTX::World_Result_WinTitle());
  ButtonProxy(Layout::RequireNode(root->transform(), "Button"),
              eng::Delegate<void()>::Bind<&UIWorld_Result::OnClickConfirm>(this), LTX::World_Result_Confirm());
}

// The back key does not stand in for the button here: it brings up the quit dialog and makes no
// layer change itself.
bool UIWorld_Result::OnPushBackKey() {
  ShowAppQuitDialog();
  return true;
}

void UIWorld_Result::OnClickConfirm() {
  ChangeUI(WorldCtrl::UILayer_ResultDetail);
}

}  // namespace World
