#pragma once
// The result's special screen: the special move that levelled up in the battle.
#include "app/UILayer.h"
#include "engine/core/Routine.h"

namespace Result {

class UIResult_Special : public UILayer {
 public:
  bool CanChangeToDefault() override { return false; }
  void OnInitialize(eng::GameObject* /*root*/) override {}
  void OnOpen() override { StartCoroutine(CoOpen()); }

 private:
  eng::Routine CoOpen();
};

}  // namespace Result
