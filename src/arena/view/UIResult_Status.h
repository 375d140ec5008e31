#pragma once
// The result's status screen: the growth the battle brought, written into the dragon when the player goes on.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

namespace Result {

class UIResult_Status : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* /*root*/) override {}
  void OnOpen() override { StartCoroutine(CoOpen()); }

 private:
  eng::Routine CoOpen();
};

}  // namespace Result
