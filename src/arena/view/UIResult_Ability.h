#pragma once
// The result's ability screen: the ability that levelled up in the battle.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

namespace Result {

class UIResult_Ability : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* /*root*/) override {}
  void OnOpen() override { StartCoroutine(CoOpen()); }

 private:
  eng::Routine CoOpen();
};

}  // namespace Result
