#pragma once
// The language panel: a tab per language showing its own name, and a decide button labelled in the chosen
// language; deciding saves the choice only when it differs from the saved one.
#include <array>

#include "engine/core/Routine.h"
#include "foundation/Language.h"
#include "ui/ButtonProxy.h"

namespace eng {
class GameObject;
class Text;
class Toggle;
}  // namespace eng
class UIAnimator;

namespace Boot {

class UILangSelectModule {
 public:
  static constexpr std::array<const char*, 2> DecideButtonTexts = {"決定", "Enter"};

  explicit UILangSelectModule(eng::GameObject* root);

  void SetActive(bool active);
  eng::Routine CoOpen();

  ::Language language() const { return _language; }
  bool done() const { return _done; }

 private:
  void OnTab(bool on, int index);
  void ChangeLang(::Language lang);
  void OnClickDecide();

  bool _done = false;
  eng::GameObject* _root = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  eng::Text* _helpText = nullptr;
  ::Language _language = ::Language::JP;
  std::array<eng::Toggle*, 2> _tabToggles{};
  ButtonProxy _decideButton;
};

}  // namespace Boot
