/*
 * Connects the lottery scene to the common UI: its one layer is registered when the systems are
 * ready and opened at each scene start. The footer is locked at the start, so OnEndScene has to
 * unlock it again for the scenes that follow.
 */
#include "story/view/TreasureLot.h"

#include <memory>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/UICtrl.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "story/view/UITreasureLot_Default.h"

namespace TreasureLot {

void TreasureLot::OnSystemReady() {
  uiCtrl()->Initialize(this, Layout::Require(transform(), "UIRoot"));
  // Registered under the same name that OnStartScene passes to Change.
  uiCtrl()->Register(UILayer_Default, std::make_unique<UITreasureLot_Default>());
}

void TreasureLot::OnStartScene(SceneStartCause /*cause*/) {
  HeaderUICtrl::SetSeqWinText(LTX::Event_TreasureLot_SeqWin());
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  uiCtrl()->Change(UILayer_Default);
}

void TreasureLot::OnEndScene() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
}

}  // namespace TreasureLot
