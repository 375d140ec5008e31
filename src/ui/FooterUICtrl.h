#pragma once
// The footer of the common UI, as far as scene changes drive it: shown or hidden, opened with its
// animation, and the scene button marked as active. The footer screen builds on this.
#include "engine/core/ComponentType.h"
#include "engine/core/ProcessStatic.h"
#include "foundation/FooterMenu.h"
#include "foundation/SingletoneBehaviour.h"

class FooterUICtrl : public SingletoneBehaviour<FooterUICtrl> {
  ENG_COMPONENT(FooterUICtrl)

 public:
  // Silences the money count-up sound (set for a while through MuteMoneyCountUpSEScope).
  static inline eng::ProcessStatic<bool> muteMoneyCountUpSE{false};

  // Each acts on the instance when there is one.
  static void SetVisibility(bool visible);
  static void OpenWithAnim();
  static void SetActiveSceneButton(FooterMenu menu);
  FooterMenu activeMenu() const { return _activeMenu; }

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* _root = nullptr;
  FooterMenu _activeMenu = FooterMenu::_None;
};
