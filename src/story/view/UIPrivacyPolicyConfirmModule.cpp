/*
 * Holds the player at the privacy policy until it is agreed to. The toggle's listener drives
 * ChangeAgreement, which keeps the flag, the mark and the next button in step; OnClickNext turns
 * an agreed state into _done, and CoOpen polls that each frame before hiding the panel. Opening
 * the policy page is independent of this and does not count as agreement.
 */
#include "story/view/UIPrivacyPolicyConfirmModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/LTX.h"
#include "foundation/Layout.h"
#include "foundation/SoundEffectPlayer.h"
#include "services/WebPage.h"
#include "ui/UIAnimator.h"

namespace Boot {

UIPrivacyPolicyConfirmModule::UIPrivacyPolicyConfirmModule(eng::GameObject* root) : _root(root) {
  eng::Transform* panel = root ? Layout::Require(root->transform(), "Panel") : nullptr;
  if (panel != nullptr) {
    _text = Layout::Require<eng::Text>(panel, "Text");
    _confirmButton = ButtonProxy(Layout::RequireNode(panel, "ConfirmButton"),
                                 eng::Delegate<void()>::Bind<&UIPrivacyPolicyConfirmModule::OnClickConfirm>(this));
    _nextButton = ButtonProxy(Layout::RequireNode(panel, "NextButton"),
                              eng::Delegate<void()>::Bind<&UIPrivacyPolicyConfirmModule::OnClickNext>(this));
    _toggle = Layout::Require<eng::Toggle>(panel, "Toggle");
    _toggleLabel = Layout::Require<eng::Text>(panel, "Toggle/Label");
    _mark = Layout::NodeOf(Layout::Find(panel, "Toggle/Mark"));
    _uiAnimator = panel->gameObject()->GetComponent<UIAnimator>();
  }
  if (_toggle != nullptr) {
    // Cleared silently and before the listener is attached, so the start state plays no sound.
    _toggle->SetIsOnWithoutNotify(false);
    _toggle->onValueChanged.AddListener([this](bool on) {
      SoundEffectPlayer::Play(MasterEnum::SoundEffect::Decide);
      ChangeAgreement(on);
    });
  }
  if (_root != nullptr) _root->SetActive(false);
  // Runs after the bindings, because it needs the mark and the next button to bring them to the
  // not-agreed look.
  ChangeAgreement(false);
}

void UIPrivacyPolicyConfirmModule::SetActive(bool active) {
  if (_root == nullptr) return;
  _root->SetActive(active);
  if (active && _uiAnimator != nullptr) _uiAnimator->Open();
}

void UIPrivacyPolicyConfirmModule::ChangeAgreement(bool agree) {
  _agreement = agree;
  if (_mark != nullptr) _mark->SetActive(agree);
  _nextButton.SetInteractiveWithColor(agree);
}

void UIPrivacyPolicyConfirmModule::OnClickConfirm() {
  WebPage::Open(WebPage::Address(PagePath));
}

// The flag is tested here as well as shown through the button's interactivity, so a direct call
// without agreement cannot end CoOpen.
void UIPrivacyPolicyConfirmModule::OnClickNext() {
  if (_agreement) _done = true;
}

eng::Routine UIPrivacyPolicyConfirmModule::CoOpen() {
  // Texts are fetched at each opening instead of at construction. Of the state, only _done is
  // reset; the agreement stays as the toggle last left it.
  if (_text != nullptr) _text->text(LTX::PrivacyPolicy_Message());
  _confirmButton.SetText(LTX::PrivacyPolicy_CheckButton());
  _nextButton.SetText(LTX::Common_Next());
  if (_toggleLabel != nullptr) _toggleLabel->text(LTX::PrivacyPolicy_AgreeButton());
  _done = false;
  co_await eng::WaitForEndOfFrame();
  SetActive(true);
  while (!_done) co_await eng::NextFrame();
  if (_root != nullptr) _root->SetActive(false);
}

}  // namespace Boot
