/*
 * Leads the player into a new contract with a message from the navigator. OnOpen starts one
 * coroutine that locks the footer, arranges the characters, fades the screen in, shows the message
 * and waits for Next before changing to the ContractMain layer. The footer is left locked on
 * purpose of the flow: the naming layer's OnClose enables it again.
 */
#include "garden/view/UIGarden_Contract.h"

#include "app/CharaSetupInfo.h"
#include "app/FooterUICtrl.h"
#include "app/InfoMessageUICtrl.h"
#include "app/ScreenFadeSystem.h"
#include "engine/core/GameObject.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "garden/view/GardenCtrl.h"
#include "savedata/UtilityPlayer.h"
#include "ui/WaitForClickButton.h"

namespace Garden {

void UIGarden_Contract::OnInitialize(eng::GameObject* root) {
  eng::Transform* next = Layout::Require(root->transform(), "NextButton");
  // The click action is empty because CoOpen itself waits for this button and then changes the
  // layer.
  _nextButton = ButtonProxy(next ? next->gameObject() : nullptr, {}, LTX::Common_Next());
}

void UIGarden_Contract::OnOpen() {
  StartCoroutine(CoOpen());
}

eng::Routine UIGarden_Contract::CoOpen() {
  if (FooterUICtrl* footer = FooterUICtrl::instance()) footer->SetInteractable(FooterMenu::_None);
  if (auto* ctrl = GetParentScene<GardenCtrl>()) {
    ctrl->SetBlackies();
    // The farewell leaves the breeder at stand point 0; the contract shows it at its usual place.
    const MasterEnum::Person active = Utility::GetActivePlayerPerson();
    if (ctrl->GetCharaPerson(0) == active) {
      ctrl->RemoveChara(0);
      ctrl->SetupChara(1, CharaSetupInfo(CharaType::Breeder, active, "", SpriteAnim::AnimationName::Garden_Idle, true,
                                         false, nullptr, false));
    }
  }
  // The fade-in comes after the breeder has been moved, so the change of place is not seen.
  ScreenFadeSystem::IN(-1.f);
  if (InfoMessageUICtrl* info = InfoMessageUICtrl::instance()) {
    info->Display(InfoMessageWindowType::Default, LTX::Garden_Contract_Intro(), InfoMessageSpeeker::Nav01);
  }
  co_await WaitForClickButton(_nextButton.button(), BackKeyObserver::Priority::SceneUI);
  ChangeUI(GardenCtrl::LayerContractMain);
}

}  // namespace Garden
