/*
 * Runs a scene with a single layer and keeps the footer disabled from the scene's start until its
 * end, so the two footer calls must stay paired.
 */
#include "arena/view/BPGacha.h"

#include <memory>

#include "app/FooterUICtrl.h"
#include "app/HeaderUICtrl.h"
#include "app/UICtrl.h"
#include "arena/view/UIBPGacha_Default.h"
#include "foundation/FooterMenu.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"

namespace BPGacha {

eng::ProcessStatic<BPGacha::StartParam> BPGacha::_startParam;

void BPGacha::OnSystemReady() {
  uiCtrl()->Initialize(this, Layout::Require(transform(), "UIRoot"));
  uiCtrl()->Register(UILayer_Default, std::make_unique<UIBPGacha_Default>());
}

void BPGacha::OnStartScene(SceneStartCause /*cause*/) {
  HeaderUICtrl::SetSeqWinText(LTX::BPGacha_SeqWin());
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  uiCtrl()->Change(UILayer_Default);
}

void BPGacha::OnEndScene() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_All);
  // Goes back to 1 so that a larger number set for this visit does not carry over to the next.
  startParam().lotteryNum = 1;
}

}  // namespace BPGacha
