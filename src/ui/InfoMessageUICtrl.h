#pragma once
// The navigator message of the common UI, as far as scene and layer changes drive it: hidden at once.
// The navigator screen builds on this.
#include "engine/core/ComponentType.h"
#include "foundation/SingletoneBehaviour.h"

class InfoMessageUICtrl : public SingletoneBehaviour<InfoMessageUICtrl> {
  ENG_COMPONENT(InfoMessageUICtrl)

 public:
  // Acts on the instance when there is one.
  static void Hide();

 protected:
  void OnCreated() override;

 private:
  eng::GameObject* _root = nullptr;
};
