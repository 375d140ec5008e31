#pragma once
// The header of the common UI, as far as scene and layer changes drive it: shown or hidden, opened
// with its animation, its buttons and its menu window shown or hidden. The header screen builds on this.
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"

class HeaderUICtrl : public SingletoneBehaviour<HeaderUICtrl> {
  ENG_COMPONENT(HeaderUICtrl)

 public:
  // Each acts on the instance when there is one.
  static void SetVisibility(bool visible);
  static void OpenWithAnim();
  static void SetVisibilityButtons(bool visible);
  static void SetVisibilityMenuWin(bool visible);

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* _root = nullptr;
  eng::GameObject* _buttons = nullptr;
  eng::GameObject* _menuWin = nullptr;
};
