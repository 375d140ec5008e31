#pragma once
// The got-medal dialog: the medal's icon and name, closed with OK or the back key.
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"
#include "foundation/SingletoneBehaviour.h"
#include "savedata/IMedalGetDialog.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class UIAnimator;
class UIButton;

class MedalGetDialog : public SingletoneBehaviour<MedalGetDialog>, public IMedalGetDialog {
  ENG_COMPONENT(MedalGetDialog)

 public:
  // A medal without a row shows no dialog (logged) and ends at once.
  static eng::Routine CoOpen(MasterEnum::Medal medal);
  static void Open(MasterEnum::Medal medal);
  void OpenMedal(MasterEnum::Medal id) override { Open(id); }
  eng::Routine CoOpenMedal(MasterEnum::Medal id) override { return CoOpen(id); }

  bool Setup(MasterEnum::Medal medal);
  void Close();
  void OnClickOK();
  bool OnPushBackKey();

  bool isShown() const;
  const std::string& message() const;
  UIButton* okButton() const { return _okButton; }

 protected:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  eng::GameObject* _root = nullptr;
  eng::GameObject* _backPlaneRoot = nullptr;
  eng::Text* _text1 = nullptr;
  eng::Text* _text2 = nullptr;
  eng::Image* _icon = nullptr;
  UIButton* _okButton = nullptr;
  UIAnimator* _uiAnimator = nullptr;
  bool _backKeyRegistered = false;
};
