#pragma once
// The privacy-policy consent panel of the boot scene: the policy page can be opened, and the player goes
// on only with the agreement toggle on.
#include "engine/core/Routine.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
class Toggle;
}  // namespace eng
class UIAnimator;

namespace Boot {

class UIPrivacyPolicyConfirmModule {
 public:
  static constexpr const char* PagePath = "/phone/privacy.html";

  // Binds the panel below `root` and hides it, with the agreement off.
  explicit UIPrivacyPolicyConfirmModule(eng::GameObject* root);

  void SetActive(bool active);
  void ChangeAgreement(bool agree);
  void OnClickConfirm();
  void OnClickNext();
  // Shows the panel and ends, hiding it, once the player went on.
  eng::Routine CoOpen();

  bool agreement() const { return _agreement; }

 private:
  bool _done = false;
  eng::GameObject* _root = nullptr;
  eng::Text* _text = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  ButtonProxy _confirmButton;
  ButtonProxy _nextButton;
  eng::Toggle* _toggle = nullptr;
  eng::Text* _toggleLabel = nullptr;
  eng::GameObject* _mark = nullptr;  // shown while the toggle is on
  bool _agreement = false;
};

}  // namespace Boot
